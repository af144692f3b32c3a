#pragma once
#include <memory>

#include "platform/Http.h"

namespace pelto::platform::web {

// HTTP through the browser (Emscripten's fetch, an XMLHttpRequest underneath).
// The browser runs the transfers between frames; their callbacks only queue
// the outcome, which Poll hands to the game on the main loop as the desktop
// client does. A reply past the request's cap fails the request. The browser
// itself follows redirects and enforces CORS: a board on another origin must
// allow the page's (pelto-rankd --cors-origin).
std::unique_ptr<HttpClient> MakeFetchHttpClient();

}  // namespace pelto::platform::web
