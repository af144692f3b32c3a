#include "net/HttpNetManager.h"

#include "platform/Log.h"

namespace pelto {

void HttpNetManager::OnCreate() { platform::Log::Info("HttpNetManager started"); }

}  // namespace pelto
