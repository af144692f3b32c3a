/*
 * Fetches the leaderboard and shows it as rows, with a status line and a busy mark for the states
 * in between. Showing the panel starts a request; the reply callbacks lead to recvList or
 * recvFailure, and both end in showStatus, which sets the page, the line and the spinner together.
 * A readable answer replaces rankDataList, from which the list's renderer fills the RankItem rows
 * by index. Each row keeps a copy of its entry, so a click hands the row's own data to
 * RankRoleInfoPanel. requestSerial ties a reply to the latest request.
 */
#include "ui/screens/RankPanel.h"

#include <algorithm>

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ListClicks.h"
#include "ui/screens/RankRoleInfoPanel.h"
#include "ui/screens/UIUtils.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
// An index outside the controller's pages leaves the current page as it is, as does a missing
// controller.
void SetPage(ui::Controller* c, int page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

// Unreachable leaves the switch and shares the last return, so a value outside the three cases
// would get that word too.
int FailureWord(RankFailure why) {
  switch (why) {
    case RankFailure::TimedOut: return RankPanel::kTimedOutWord;
    case RankFailure::BadAnswer: return RankPanel::kBadAnswerWord;
    case RankFailure::Unreachable: break;
  }
  return RankPanel::kUnreachableWord;
}
}  // namespace

// --- RankItem ---

const ComponentBinding& RankItem::Binding() {
  using B = ComponentBinding;
  using I = RankItem;
  static const B b{"Rank",
                   "RankItem",
                   {B::Ctrl("c1", &I::colorCon), B::Ctrl("c2", &I::sortCon), B::Child("index", &I::indextext),
                    B::Child("name", &I::nametext), B::Child("role", &I::roletext), B::Child("score", &I::scoretext),
                    B::Child("level", &I::leveltext), B::Child("layer", &I::layertext)}};
  return b;
}

void RankItem::OnConstruct() {
  Binding().Apply(*this, *this);
  // Another player's name: what it holds is shown, never read as mark-up.
  if (nametext) nametext->SetMarkup(false);
}

// Level 1 reads word 39 (38 + 1); level 3 is past the last name and comes back as "3".
std::string RankItem::LevelText(int level) {
  if (level < 0 || level >= kLevels) return std::to_string(level);
  return LangTemp::Get(kLevelWord + level);
}

namespace {
constexpr const char* kVerifiedMark = " \u2713";
}  // namespace

std::string RankItem::RoleName(int id) {
  const auto& roles = ConfigManager::Registered().RoleConfig;
  // The key is tested first because the result of Get is dereferenced at once.
  return roles.ContainsKey(id) ? roles.Get(id)->name : "?";
}

void RankItem::SetData(const RankData& data, int index) {
  Rank = data;
  RankIndex = index;
  SetPage(colorCon, index % 2);
  // Index 1 selects page 1; index 7 is cut to min(7, 3) and selects page 3.
  SetPage(sortCon, std::min(index, kTopPages));
  if (indextext) indextext->SetText(std::to_string(index + 1));
  if (nametext) nametext->SetText(UIUtils::PlainText(data.RoleName));
  if (roletext) roletext->SetText(RoleName(data.RoleId));
  // A run the server played again and found as reported carries a check mark.
  if (scoretext) scoretext->SetText(std::to_string(data.Score) + (data.Verified ? kVerifiedMark : ""));
  if (leveltext) leveltext->SetText(LevelText(data.GameLevel));
  if (layertext) layertext->SetText(std::to_string(data.GameLayer) + kLayerOf);
}

// --- RankPanel ---

const ComponentBinding& RankPanel::Binding() {
  using B = ComponentBinding;
  using P = RankPanel;
  static const B b{"Rank",
                   "RankPanel",
                   {B::Child("list", &P::rankglist), B::Child("closebtn", &P::closebtn),
                    B::Child("helpbtn", &P::helpbtn), B::Child("helpcom", &P::helpcom),
                    B::Child("status", &P::statustext), B::Ctrl("c1", &P::c1), B::Trans("spin", &P::spin)}};
  return b;
}

const std::vector<ComponentClass>& RankPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<RankItem>("Rank", "RankItem")};
  return classes;
}

void RankPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

RankPanel::RankPanel() {
  panelName = ViewName::Rank;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

void RankPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (rankglist) {
    rankglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* row = dynamic_cast<RankItem*>(item)) row->SetData(rankDataList[index], index);
    };
    OnListClick(*rankglist, [this](ui::GObject* item) { clickRankItem(item); });
  }
  if (closebtn) closebtn->onClick.Add([this] { Hide(); });
  if (helpbtn)
    helpbtn->onClick.Add([this] {
      if (helpcom) helpcom->SetVisible(true);
    });
  if (helpcom) helpcom->onClick.Add([this] { helpcom->SetVisible(false); });
  // The sheet's last paragraph explains the rows' check mark.
  if (auto* rules = helpcom ? helpcom->GetChild("rules") : nullptr)
    rules->SetText(rules->Text() + "\n\n" + LangTemp::Get(kVerifiedHelpWord));
}

void RankPanel::OnShown() {
  BasePanel::OnShown();
  requestList();
}

bool RankPanel::OnEscape() {
  // An open help sheet takes the first Escape; the next one closes the panel.
  if (helpcom && helpcom->Visible()) helpcom->SetVisible(false);
  else Hide();
  return true;
}

void RankPanel::requestList() {
  // Raising the number makes earlier requests stale: if request 1 answers after request 2 was
  // sent, its serial 1 no longer equals 2 and the answer is dropped.
  int serial = ++requestSerial;
  showStatus(PageBusy, kBusyWord);
  std::weak_ptr<ui::GObject> weak = Self();
  // The panel may be gone, or asked again, by the time the answer comes.
  auto current = [weak, serial]() -> RankPanel* {
    // lock() gives null once the panel is destroyed, so the serial is read only from a living one.
    auto self = std::static_pointer_cast<RankPanel>(weak.lock());
    return self && self->requestSerial == serial ? self.get() : nullptr;
  };
  RankUtils::GetRankList(
      [current](const std::string& msg) {
        if (RankPanel* self = current()) self->recvList(msg);
      },
      [current](RankFailure why) {
        if (RankPanel* self = current()) self->recvFailure(why);
      });
}

void RankPanel::recvList(const std::string& msg) {
  std::optional<std::vector<RankData>> list = RankUtils::ReadRankList(msg);
  // No value means the text could not be read as a list; an empty list passes and gets its own
  // word in showList.
  if (!list) return recvFailure(RankFailure::BadAnswer);
  showList(std::move(*list));
}

void RankPanel::recvFailure(RankFailure why) { showStatus(PageMessage, FailureWord(why)); }

void RankPanel::showList(std::vector<RankData> list) {
  // The data goes in before the row count, because the renderer indexes rankDataList without a
  // check of its own.
  rankDataList = std::move(list);
  if (rankglist) {
    rankglist->SetNumItems(static_cast<int>(rankDataList.size()));
    rankglist->SetScrollPos({0, 0});
  }
  if (rankDataList.empty()) showStatus(PageMessage, kEmptyWord);
  else showStatus(PageList, 0);
}

void RankPanel::showStatus(Page page, int word) {
  SetPage(c1, page);
  // Word 0 stands for no text and blanks the line.
  if (statustext) statustext->SetText(word ? LangTemp::Get(word) : "");
  if (!spin) return;
  // A spinner already turning is left alone, so a repeated request does not restart it.
  if (page == PageBusy && !spin->Playing()) spin->Play(-1, 0, nullptr);
  else if (page != PageBusy) spin->Stop();
}

void RankPanel::clickRankItem(ui::GObject* item) {
  auto* row = dynamic_cast<RankItem*>(item);
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!row || !views) return;
  // SetData also shows the info panel, so no separate Show is needed here.
  if (auto* info = views->GetView<RankRoleInfoPanel>(ViewName::RankRoleInfo)) info->SetData(row->Rank, row->RankIndex);
}

}  // namespace pelto
