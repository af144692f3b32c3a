/*
 * Lets the player look through the roles, pick a difficulty and a seed, and start a run. Clicks on
 * the list set selectRoleId and the arrows set curLevel; the detail widgets are refreshed from
 * those. A start goes through checkStart for the lock and chosenSeed for the field, then
 * enterBattle hands role, level, bonus flag and seed to LayerFlow and disposes the panel. With an
 * ad the path is split: clickAdStart only checks and asks for the ad, and AdEnter later does the
 * entering.
 */
#include "ui/screens/RoleSelectPanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/AppMain.h"
#include "battle/LayerFlow.h"
#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "config/Words.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerUtil.h"
#include "services/AdConst.h"
#include "services/AdMgr.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/TreasureItem.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
constexpr int kLockedTipWord = 9;   // "this role is locked"
constexpr int kLevelNameWord = 38;  // + difficulty: its name
constexpr int kBadSeedWord = 70;    // "a seed is a whole number from 0 to ..."
constexpr size_t kSeedDigits = 10;  // INT32_MAX has ten

// Only digits stay in the seed field (a pasted "12 34" reads 1234).
void KeepDigits(ui::GTextInput& in) {
  // Eleven digits typed or pasted keep the first ten. The limit is on length only, so 9999999999
  // still passes here and is refused in chosenSeed.
  std::string digits;
  for (char c : in.Text())
    if (c >= '0' && c <= '9' && digits.size() < kSeedDigits) digits += c;
  // Written back only when something was removed, so clean input is left untouched and a change
  // event raised by SetText would find nothing more to do.
  if (digits != in.Text()) in.SetText(digits);
}
}  // namespace

const ComponentBinding& RoleSelectPanel::Binding() {
  using B = ComponentBinding;
  using P = RoleSelectPanel;
  static const B b{
      "RoleSelect",
      "RoleSelectPanel",
      {B::Child("rolelist", &P::roleglist), B::Child("startbtn", &P::startbtn), B::Child("head", &P::roleHead),
       B::Child("name", &P::nametext),      B::Child("hp", &P::hptext),         B::Child("card", &P::cardtext),
       B::Child("treasure", &P::titem),     B::Child("soul", &P::soultext),     B::Child("prebtn", &P::prebtn),
       B::Child("nextbtn", &P::nextbtn),    B::Ctrl("c1", &P::diffcon),         B::Child("adbtn", &P::adbtn),
       B::Child("backbtn", &P::backbtn),    B::Child("difftext", &P::difftext), B::Child("diffdesc", &P::diffdesc),
       B::Ctrl("lock", &P::lockcon),        B::Child("buybtn", &P::buybtn),     B::Child("price", &P::pricetext),
       B::Child("lockhint", &P::lockhint),  B::Child("seed", &P::seedinput)}};
  return b;
}

RoleSelectPanel::RoleSelectPanel() {
  panelName = ViewName::RoleSelect;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void RoleSelectPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  // A row's index in the list is its index in roleIdList, so the rows stand in the table's order.
  for (const RoleTemp& row : ConfigManager::Registered().RoleConfig.Values()) roleIdList.push_back(row.id);
  if (roleglist) {
    roleglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* head = dynamic_cast<RoleHeadItem*>(item)) head->SetData(roleIdList[index]);
    };
    roleglist->onClickItem.Add([this](ui::EventContext& ctx) {
      // The pointer form of any_cast gives null instead of throwing when the event carries another
      // type.
      if (auto* item = std::any_cast<ui::GObject*>(&ctx.data)) clickRoleItem(*item);
    });
  }
  if (prebtn) prebtn->onClick.Add([this] { clickPre(); });
  if (nextbtn) nextbtn->onClick.Add([this] { clickNext(); });
  if (startbtn) startbtn->onClick.Add([this] { clickOk(); });
  if (adbtn) adbtn->onClick.Add([this] { clickAdStart(); });
  if (backbtn) backbtn->onClick.Add([this] { clickBack(); });
  if (seedinput) seedinput->onChanged.Add([this] { KeepDigits(*seedinput); });
  if (buybtn) buybtn->onClick.Add([this] { clickBuy(); });
}

void RoleSelectPanel::OnShown() {
  BasePanel::OnShown();
  setLevel(0);
  if (!roleglist) return;
  roleglist->SetNumItems(static_cast<int>(roleIdList.size()));
  if (roleglist->NumItems() == 0) return;
  roleglist->SetSelectedIndex(0);
  // Passing the first row on as if it were clicked sets selectRoleId and fills the details, so
  // they agree with the highlighted row from the start.
  clickRoleItem(roleglist->GetChildAt(0));
}

bool RoleSelectPanel::OnEscape() {
  clickBack();
  return true;
}

void RoleSelectPanel::clickBack() {
  // Dispose may drop the last other reference, so this one keeps the panel until the method
  // returns.
  auto keep = Self();
  if (auto* main = AppMain::Inst().ViewMgr()->GetView<MainPanel>(ViewName::Main)) main->Show();
  Dispose();
}

void RoleSelectPanel::clickRoleItem(ui::GObject* item) {
  auto* head = dynamic_cast<RoleHeadItem*>(item);
  if (!head) return;
  // A second click on the same role changes nothing; selectRoleId starts at -1, so the first
  // selection passes for any other id.
  if (head->RoleId == selectRoleId) return;
  selectRoleId = head->RoleId;
  refreshInfos();
}

void RoleSelectPanel::setLevel(int level) {
  curLevel = level;
  if (diffcon) diffcon->SetSelectedIndex(curLevel);
  if (difftext) difftext->SetText(LangTemp::Get(kLevelNameWord + curLevel));
  if (diffdesc) diffdesc->SetText(LangTemp::Get(Words::LevelLine + curLevel));
}

// Adding LevelCount before the remainder keeps it from going negative: from level 0, (0 + 3 - 1) %
// 3 = 2.
void RoleSelectPanel::clickPre() { setLevel((curLevel + LevelCount - 1) % LevelCount); }

void RoleSelectPanel::clickNext() { setLevel((curLevel + 1) % LevelCount); }

void RoleSelectPanel::refreshInfos() {
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(selectRoleId);
  if (!row) return;
  if (nametext) nametext->SetText(row->name);
  if (roleHead) roleHead->SetData(selectRoleId);
  if (hptext) hptext->SetText(std::to_string(row->hp));
  if (cardtext) cardtext->SetText(std::to_string(row->cardnum));
  if (soultext) soultext->SetText(std::to_string(row->soul));
  if (titem) titem->SetData(row->treasure);
  refreshLock(*row);
}

void RoleSelectPanel::refreshLock(const RoleTemp& row) {
  const bool open = PlayerUtil::IsRoleOpen(row.id);
  if (lockcon) lockcon->SetSelectedIndex(open ? 0 : 1);
  // The price texts are left as they were for an open role; only a locked one offers the purchase.
  if (open) return;
  const int money = GameData::Player() ? GameData::Player()->Money() : 0;
  if (buybtn) buybtn->SetTitle(LangTemp::Format(Words::BuyRole, row.price));
  if (pricetext)
    pricetext->SetText(LangTemp::FormatNumbered(Words::RolePrice, {std::to_string(row.price), std::to_string(money)}));
  if (lockhint) lockhint->SetText(LangTemp::Get(Words::HowToUnlock));
}

void RoleSelectPanel::clickBuy() {
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(selectRoleId);
  if (!row) return;
  switch (PlayerUtil::BuyRole(selectRoleId)) {
    case PlayerUtil::BuyResult::Bought:
      TipDialog::CreateTipDialog(LangTemp::Format(Words::RoleBought, row->name));
      if (roleglist) roleglist->SetNumItems(roleglist->NumItems());
      // Called directly, because clickRoleItem would return early for a role that is already
      // selected.
      refreshInfos();
      return;
    case PlayerUtil::BuyResult::NoMoney: {
      const int money = GameData::Player() ? GameData::Player()->Money() : 0;
      // The tip names the missing amount: a price of 500 with 320 in hand gives 180.
      TipDialog::CreateTipDialog(LangTemp::Format(Words::MoneyShort, row->price - money));
      return;
    }
    case PlayerUtil::BuyResult::AlreadyOpen:
    case PlayerUtil::BuyResult::NotForSale: return;
  }
}

bool RoleSelectPanel::checkStart() {
  if (PlayerUtil::IsRoleOpen(selectRoleId)) return true;
  TipDialog::CreateTipDialog(LangTemp::Get(kLockedTipWord));
  return false;
}

int RoleSelectPanel::chosenSeed() {
  std::string text = seedinput ? seedinput->Text() : "";
  if (text.empty()) return LayerFlow::FreshSeed();
  // The length is tested first: at most ten digits means at most 9999999999, which long long
  // holds, so stoll cannot go out of range. 2147483647 is then accepted and 2147483648 gets the
  // tip.
  bool digits =
      text.size() <= kSeedDigits && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::stoll(text) <= std::numeric_limits<int>::max()) return static_cast<int>(std::stoll(text));
  TipDialog::CreateTipDialog(LangTemp::Get(kBadSeedWord));
  return LayerFlow::kNoSeed;
}

void RoleSelectPanel::clickOk() {
  if (checkStart()) enterBattle(false);
}

// A blank field skips chosenSeed, as there is nothing to refuse and a fresh seed drawn here would
// be thrown away. The seed is not kept either way: enterBattle reads the field again.
void RoleSelectPanel::clickAdStart() {
  // A bad seed is refused before any ad is asked for.
  if (checkStart() && (!seedinput || seedinput->Text().empty() || chosenSeed() != LayerFlow::kNoSeed))
    AdMgr::Inst().ShowRewardAd(AdConst::StartBuff);
}

void RoleSelectPanel::AdEnter() { enterBattle(true); }

// The seed is settled before the run starts, so a refused one leaves the panel open and no run
// begun; chosenSeed has already shown the tip.
void RoleSelectPanel::enterBattle(bool addbuff) {
  auto keep = Self();
  int seed = chosenSeed();
  if (seed == LayerFlow::kNoSeed) return;
  // The run flow: analytics, the seed, the run's role in the profile, then layer 1.
  LayerFlow::StartRun(selectRoleId, curLevel, addbuff, seed);
  Dispose();
}

}  // namespace pelto
