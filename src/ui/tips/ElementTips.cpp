/*
 * Runs the two popups that show a map element: one can use the element, the other collects its
 * money, at once or through a rewarded ad. Data comes in through ShowWithData, which unpacks the
 * request's std::any and passes a valid element to SetData; that stores it, fills the face and
 * shows the panel. The button handlers then work on the stored element. Both panels share the
 * `used` flag's scheme: a button press or a player's close sets it, so one showing doesn't record
 * a Close after a Use.
 */
#include "ui/tips/ElementTips.h"

#include "abilities/AbilityLinks.h"
#include "battle/BattleData.h"
#include "config/ElementTemp.h"
#include "config/LangTemp.h"
#include "config/TipWords.h"
#include "items/ElementData.h"
#include "items/ElementFuns.h"
#include "platform/Log.h"
#include "platform/ui/Controller.h"
#include "profile/RunRecord.h"
#include "services/AdConst.h"
#include "services/AdMgr.h"
#include "ui/presentation/MoneyEft.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
constexpr int kProfileMoney = 1;  // the flight's currency: the profile's money

// The pointer form of any_cast gives null for an empty or differently typed std::any instead of
// throwing, so a wrong request and a null element both end in the log line and a null result. The
// type must match exactly: a raw ElementData pointer is refused too.
WorldPtr<ElementData> ElementOf(const std::any& data, const char* view) {
  const auto* ele = std::any_cast<WorldPtr<ElementData>>(&data);
  if (ele && *ele) return *ele;
  platform::Log::Error(std::string(view) + " shown without its element");
  return nullptr;
}
}  // namespace

void ShowElementFace(const ElementData& ele, ui::GLoader* loader, ui::GTextField* desctext, ui::GTextField* nametext) {
  const ElementTemp* t = ele.Temp();
  if (loader) loader->SetUrl(ele.Icon());
  if (desctext) desctext->SetText(ele.GetDesc());
  if (nametext) nametext->SetText(t ? t->name : "");
}

const ComponentBinding& ElementTip::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "ElementTipPanel",
                   {Mask<ElementTip>(), B::Child("loader", &ElementTip::loader),
                    B::Child("desc", &ElementTip::desctext), B::Child("name", &ElementTip::nametext),
                    B::Child("okbtn", &ElementTip::okbtn), B::Child("okbtn2", &ElementTip::okbtn2),
                    B::Ctrl("c1", &ElementTip::typecon)}};
  return b;
}

ElementTip::ElementTip() { Open(ViewName::EleTip, Binding(), Closing::AnyTap); }

void ElementTip::OnInit() {
  TipPanel::OnInit();
  // Apply fills the child pointers, so it has to run before okbtn is tested and given its handler.
  Binding().Apply(*this, *ContentPane());
  if (okbtn) okbtn->onClick.Add([this] { clickUse(); });
}

void ElementTip::ShowWithData(const std::any& data) {
  if (auto ele = ElementOf(data, ViewName::EleTip)) SetData(ele);
}

void ElementTip::SetData(const WorldPtr<ElementData>& ele) {
  eledata = ele;
  // A tap hides the panel without disposing it, so the same object can be shown again for another
  // element; the flag must start afresh each time.
  used = false;
  ShowElementFace(*ele, loader, desctext, nametext);
  const ElementTemp* t = ele->Temp();
  // Only an element whose row has opentype 0 gets page 0; any other opentype, or a missing row,
  // gives page 1.
  if (typecon) typecon->SetSelectedIndex(t && t->opentype == 0 ? 0 : 1);
  Show();
}

// The press is noted before Used is checked, so pressing for an already used element is recorded
// as a Use as well and then answered with a dialog. Without a battle or an element nothing is
// recorded.
void ElementTip::clickUse() {
  auto bdata = AbilityLinks::Battle();
  if (!eledata || !bdata) return;
  used = true;
  RunRecorder::Note(MoveOf(SimMove::Kind::Use));
  if (eledata->Used) return TipDialog::CreateTipDialog(LangTemp::Get(TipWords::UsedElement));
  bdata->UsedElement(eledata);
}

const ComponentBinding& MoneyTip::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "MoneyTip",
                   {Mask<MoneyTip>(), B::Child("loader", &MoneyTip::loader), B::Child("desc", &MoneyTip::desctext),
                    B::Child("name", &MoneyTip::nametext), B::Child("okbtn", &MoneyTip::okbtn),
                    B::Child("adbtn", &MoneyTip::adbtn)}};
  return b;
}

MoneyTip::MoneyTip() { Open(ViewName::MoneyTip, Binding(), Closing::AnyTap); }

void MoneyTip::OnInit() {
  TipPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (okbtn) okbtn->onClick.Add([this] { clickOk(); });
  if (adbtn) adbtn->onClick.Add([this] { clickAd(); });
}

void MoneyTip::ShowWithData(const std::any& data) {
  if (auto ele = ElementOf(data, ViewName::MoneyTip)) SetData(ele);
}

void MoneyTip::SetData(const WorldPtr<ElementData>& ele) {
  eledata = ele;
  used = false;
  ShowElementFace(*ele, loader, desctext, nametext);
  Show();
}

// `used` is set before collecting, so if the same tap also reaches the panel's close handler, no
// Close is recorded after the Use.
void MoneyTip::clickOk() {
  if (!eledata) return;
  used = true;
  RunRecorder::Note(MoveOf(SimMove::Kind::Use));
  Collect(eledata, 1);
}

// The collected money flies up from the element's cell as profile money. The
// flight starts at the element's view, which leaves the map with it, so it is
// made first and taken back when nothing was collected.
bool MoneyTip::Collect(const WorldPtr<ElementData>& ele, int times) {
  // An element worth 20 gives 20 with times 1, and 100 with times AdTimes (5); the flight and the
  // collection get the same amount.
  const int amount = ElementFuns::MoneyOf(*ele) * times;
  auto flight = MoneyEft::Create(ele->PosIndex, kProfileMoney, amount);
  if (ElementFuns::CollectMoney(ele, amount)) return true;
  if (flight) flight->RemoveFromParent();
  return false;
}

// The reward (the element's money times AdTimes) comes with the ad's answer.
void MoneyTip::clickAd() {
  if (eledata) AdMgr::Inst().ShowRewardAd(AdConst::Ele_MoneyGet, eledata);
}

// std::exchange returns the old flag while setting it: the first close with no press before it
// finds false and notes a Close, and a further call finds true and stays silent until SetData
// resets it.
void ElementTip::OnPlayerClose() {
  if (!std::exchange(used, true)) RunRecorder::Note(MoveOf(SimMove::Kind::Close));
}

void MoneyTip::OnPlayerClose() {
  if (!std::exchange(used, true)) RunRecorder::Note(MoveOf(SimMove::Kind::Close));
}

}  // namespace pelto
