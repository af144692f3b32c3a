#pragma once
#include "services/IAdSupport.h"

namespace pelto {

// No ad network: nothing loads, nothing shows.
class NoAd : public IAdSupport {
 public:
  void Init() override {}
  void LoadRewardAd() override {}
  void ShowRewardAd() override {}
  bool IsRewardLoaded() override { return false; }
  AdState State() const override { return AdState::None; }
  void LoadInnerAd() {}
  void ShowInnerAd() {}
};

}  // namespace pelto
