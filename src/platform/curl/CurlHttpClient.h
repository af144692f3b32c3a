#pragma once
#include <memory>

#include "platform/Http.h"

namespace pelto::platform {

// The libcurl backend of HttpClient (the multi interface: no threads of our
// own; transfers move on whenever Poll runs).
std::unique_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace pelto::platform
