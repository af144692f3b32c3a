#pragma once
#include <functional>

#include "platform/LocalAdNetwork.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// The local ad network's full-screen video ("Ads"/"SponsoredAd"): the
// sponsor's card, the seconds to the reward and the close button. It takes
// every touch, so nothing under it reacts while it plays.
class SponsoredAdCom : public ui::GComponent {
 public:
  static constexpr int kWatching = 0;  // pages of "c1"
  static constexpr int kWatched = 1;

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  void SetData(const platform::LocalAdScreen::Creative& ad, std::function<void()> close, std::function<void()> bar);
  void SetSecondsLeft(int seconds);

 private:
  ui::GTextField* sponsor = nullptr;
  ui::GTextField* headline = nullptr;
  ui::GTextField* countdown = nullptr;
  ui::GGraph* creative = nullptr;
  ui::GButton* closebtn = nullptr;
  ui::Controller* c1 = nullptr;
  std::function<void()> onClose, onBar;
};

}  // namespace pelto
