#pragma once
#include <string>

namespace pelto {

// The store's minors' play-time compliance kit. No store SDK exists on the
// desktop: Init records the settings and enters the game at once.
class StoreSdkMgr {
 public:
  static StoreSdkMgr& Inst();
  void Init();

  std::string gameIdentifier = "PELTO0000000000000";  // the store client id, a setting
  bool useTimeLimit = true;
  bool usePaymentLimit = true;
  bool showSwitchAccount = false;
};

}  // namespace pelto
