#pragma once
#include <memory>

#include "platform/LocalAdNetwork.h"

namespace pelto {

class SponsoredAdCom;

// Where the local ad network shows its videos: a SponsoredAdCom on top of the
// UI root, over every screen and tip, until the network closes it.
class AdOverlay : public platform::LocalAdScreen {
 public:
  static constexpr int kOnTop = 200000;  // above the floating effects and tips

  static AdOverlay& Inst();  // the current world's
  void Open(const Creative& ad, std::function<void()> onClose, std::function<void()> onBar) override;
  void SetSecondsLeft(int seconds) override;
  void Close() override;
  SponsoredAdCom* Shown() const { return com.lock().get(); }

 private:
  std::weak_ptr<SponsoredAdCom> com;
};

}  // namespace pelto
