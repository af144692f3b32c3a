#include "services/StoreSdkMgr.h"

#include "platform/Log.h"

namespace pelto {

StoreSdkMgr& StoreSdkMgr::Inst() {
  static StoreSdkMgr inst;
  return inst;
}

void StoreSdkMgr::Init() { platform::Log::Info("StoreSdkMgr started"); }

}  // namespace pelto
