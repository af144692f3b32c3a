#include "services/StoreSdkMgr.h"

#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace pelto {

StoreSdkMgr& StoreSdkMgr::Inst() { return WorldLocal<StoreSdkMgr>(); }

void StoreSdkMgr::Init() {
  gameIdentifier = platform::Prefs::Inst().GetString(kClientIdKey, kDefaultClientId);
  platform::Log::Info("StoreSdkMgr started");
}

}  // namespace pelto
