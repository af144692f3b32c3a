/*
 * Draws one buff and keeps its count current. SetData stores the buff and draws it at once; later
 * a times event redraws it, but only when the uid it carries matches the stored buff. Listening
 * lasts from OnConstruct to Dispose.
 */
#include "ui/battle/BuffItem.h"

#include "abilities/BuffData.h"
#include "app/EventNames.h"
#include "config/BuffTemp.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& BuffItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Base", "BuffItem", {B::Child("loader", &BuffItem::loader), B::Child("num", &BuffItem::num)}};
  return b;
}

void BuffItem::OnConstruct() {
  Binding().Apply(*this, *this);
  EventCenter::Inst().AddEventListener(EventNames::UpdateBuffTimes, GEventCallBack(this, &BuffItem::OnTimes));
}

void BuffItem::Dispose() {
  EventCenter::Inst().RemoveEventListener(EventNames::UpdateBuffTimes, GEventCallBack(this, &BuffItem::OnTimes));
  GComponent::Dispose();
}

void BuffItem::SetData(const WorldPtr<BuffData>& buff) {
  buffdata = buff;
  refresh();
}

void BuffItem::refresh() {
  // With no buff set this returns early, so the icon and count drawn before stay as they are.
  if (!buffdata) return;
  if (loader) loader->SetUrl(buffdata->GetIcon());
  const BuffTemp* t = buffdata->Temp();
  // A missing row counts as "do not show".
  bool showNum = t && t->isshownum == 1;
  if (!num) return;
  num->SetVisible(showNum);
  if (showNum) num->SetText(std::to_string(buffdata->Times()));
}

void BuffItem::OnTimes(const GEvent& e) {
  const std::string* uid = e.Param<std::string>();
  if (buffdata && uid && *uid == buffdata->BuffUid) refresh();
}

}  // namespace pelto
