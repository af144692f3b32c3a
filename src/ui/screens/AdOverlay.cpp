/*
 * Puts one ad at a time over the UI root and forwards the countdown to it. com is a weak
 * reference, so once the component is gone SetSecondsLeft and Close have nothing to act on.
 */
#include "ui/screens/AdOverlay.h"

#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/SponsoredAdCom.h"

namespace pelto {

AdOverlay& AdOverlay::Inst() { return WorldLocal<AdOverlay>(); }

void AdOverlay::Open(const Creative& ad, std::function<void()> onClose, std::function<void()> onBar) {
  Close();
  auto obj = std::dynamic_pointer_cast<SponsoredAdCom>(ui::UIPackage::CreateObject("Ads", "SponsoredAd"));
  if (!obj) {
    platform::Log::Error("the ad plays unseen: no Ads/SponsoredAd component");
    return;
  }
  obj->SetData(ad, std::move(onClose), std::move(onBar));
  obj->SetSortingOrder(kOnTop);
  ui::GRoot& root = ui::GRoot::Inst();
  obj->SetSize(root.Width(), root.Height());
  root.AddChild(obj);
  com = obj;
}

void AdOverlay::SetSecondsLeft(int seconds) {
  if (auto c = com.lock()) c->SetSecondsLeft(seconds);
}

void AdOverlay::Close() {
  // The strong reference keeps the component alive through its removal and disposal; com is
  // cleared first, so Shown gives null from then on.
  auto c = com.lock();
  com.reset();
  if (!c) return;
  c->RemoveFromParent();
  c->Dispose();
}

}  // namespace pelto
