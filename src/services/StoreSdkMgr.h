#pragma once
#include <string>

namespace pelto {

// The store's minors' play-time compliance kit, started first of the SDKs.
// On the desktop it is platform::LocalComplianceKit, which lets every player in.
class StoreSdkMgr {
 public:
  static StoreSdkMgr& Inst();  // the current world's
  void Init();

  // The store's client id comes from the preference "Pelto_StoreClientId"
  // (this default when unset), never from the code alone.
  static constexpr const char* kClientIdKey = "Pelto_StoreClientId";
  static constexpr const char* kDefaultClientId = "PELTO0000000000000";
  std::string gameIdentifier = kDefaultClientId;
  bool useTimeLimit = true;
  bool usePaymentLimit = true;
  bool showSwitchAccount = false;
};

}  // namespace pelto
