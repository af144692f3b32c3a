/*
 * Shows a local ad's texts and countdown and passes taps on to its owner. The taps are hooked once
 * in OnConstruct and read onClose and onBar when they fire, so SetData can supply or replace the
 * callbacks later. The component runs no timer of its own: the seconds come in through
 * SetSecondsLeft.
 */
#include "ui/screens/SponsoredAdCom.h"

#include <string>

#include "config/LangTemp.h"
#include "config/Words.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& SponsoredAdCom::Binding() {
  using B = ComponentBinding;
  static const B b{"Ads",
                   "SponsoredAd",
                   {B::Child("sponsor", &SponsoredAdCom::sponsor), B::Child("headline", &SponsoredAdCom::headline),
                    B::Child("countdown", &SponsoredAdCom::countdown), B::Child("creative", &SponsoredAdCom::creative),
                    B::Child("closebtn", &SponsoredAdCom::closebtn), B::Ctrl("c1", &SponsoredAdCom::c1)}};
  return b;
}

void SponsoredAdCom::OnConstruct() {
  Binding().Apply(*this, *this);
  // The callbacks are copied first: a close takes this component off the screen.
  if (closebtn)
    closebtn->onClick.Add([this] {
      if (auto cb = onClose) cb();
    });
  if (creative)
    creative->onClick.Add([this] {
      if (auto cb = onBar) cb();
    });
}

void SponsoredAdCom::SetData(const platform::LocalAdScreen::Creative& ad, std::function<void()> close,
                             std::function<void()> bar) {
  onClose = std::move(close);
  onBar = std::move(bar);
  if (sponsor) sponsor->SetText(ad.sponsor);
  if (headline) headline->SetText(ad.headline);
}

// Zero and below count as finished: 5 gives page kWatching and the remaining time, 0 gives
// kWatched and the earned text. The page changes even when there is no countdown field.
void SponsoredAdCom::SetSecondsLeft(int seconds) {
  if (c1) c1->SetSelectedIndex(seconds > 0 ? kWatching : kWatched);
  if (!countdown) return;
  countdown->SetText(seconds > 0 ? LangTemp::Format(Words::RewardIn, seconds) : LangTemp::Get(Words::RewardEarned));
}

}  // namespace pelto
