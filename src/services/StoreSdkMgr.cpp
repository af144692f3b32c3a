#include "services/StoreSdkMgr.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace pelto {

StoreSdkMgr& StoreSdkMgr::Inst() {
  static StoreSdkMgr inst;
  return inst;
}

void StoreSdkMgr::Init() {
  gameIdentifier = platform::Prefs::Inst().GetString(kClientIdKey, kDefaultClientId);
  platform::Log::Info("StoreSdkMgr started");
}

}  // namespace pelto
