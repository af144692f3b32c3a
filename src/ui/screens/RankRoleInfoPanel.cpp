/*
 * Shows one leaderboard entry on a page of its own. SetData stores a copy of the entry and its
 * place and then shows the page; OnShown writes that copy into the widgets, and clickCard passes
 * its cards to a further panel. The page is hidden, not disposed, and used again for other
 * entries, so OnShown has to set or hide the parts that depend on the entry.
 */
#include "ui/screens/RankRoleInfoPanel.h"

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/CardShowPanel.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/RankPanel.h"
#include "ui/screens/UIUtils.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& RankRoleInfoPanel::Binding() {
  using B = ComponentBinding;
  using P = RankRoleInfoPanel;
  static const B b{"Rank",
                   "RankRoleInfo",
                   {B::Child("closebtn", &P::closebtn), B::Child("cardbtn", &P::cardbtn),
                    B::Child("head", &P::roleHead), B::Child("name", &P::nametext), B::Child("score", &P::scoretext),
                    B::Child("hp", &P::hptext), B::Child("atk", &P::atktext), B::Child("index", &P::indextext),
                    B::Child("tlist", &P::tglist), B::Child("role", &P::roletext),
                    B::Child("notreasure", &P::notreasure)}};
  return b;
}

RankRoleInfoPanel::RankRoleInfoPanel() {
  panelName = ViewName::RankRoleInfo;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

void RankRoleInfoPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (nametext) nametext->SetMarkup(false);  // another player's name
  // The renderer reads rankinfo when a row is drawn, not now, so it follows whichever entry was
  // set last.
  if (tglist)
    tglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* grid = dynamic_cast<TreasureGrid*>(item)) grid->SetDataById(rankinfo.TreasureList[index]);
    };
  if (closebtn) closebtn->onClick.Add([this] { Hide(); });
  if (cardbtn) cardbtn->onClick.Add([this] { clickCard(); });
}

// Both fields are set before Show, because OnShown draws from them; showing first would draw the
// previous entry.
void RankRoleInfoPanel::SetData(const RankData& info, int index) {
  rankinfo = info;
  rankIndex = index;
  Show();
}

void RankRoleInfoPanel::OnShown() {
  BasePanel::OnShown();
  const RankData& r = rankinfo;
  if (tglist) tglist->SetNumItems(static_cast<int>(r.TreasureList.size()));
  if (notreasure) {
    notreasure->SetText(LangTemp::Get(kNoTreasureWord));
    notreasure->SetVisible(r.TreasureList.empty());
  }
  if (nametext) nametext->SetText(UIUtils::PlainText(r.RoleName));
  if (indextext) indextext->SetText(std::to_string(rankIndex + 1));
  // For level 0, layer 12 and score 3400, "$0" becomes word 38, "$1" becomes "12" and "$2" becomes
  // "3400".
  if (scoretext)
    scoretext->SetText(LangTemp::FormatNumbered(kScoreWord, {RankItem::LevelText(r.GameLevel),
                                                             std::to_string(r.GameLayer), std::to_string(r.Score)}));
  if (roletext) roletext->SetText(RankItem::RoleName(r.RoleId));
  // A role this game does not know has no portrait to show.
  bool known = ConfigManager::Registered().RoleConfig.ContainsKey(r.RoleId);
  if (roleHead) {
    // Hiding matters on reuse: without it an unknown role would keep the previous entry's
    // portrait.
    roleHead->SetVisible(known);
    if (known) roleHead->ShowPortrait(r.RoleId);
  }
  if (atktext) atktext->SetText(std::to_string(r.Atk));
  if (hptext) hptext->SetText(std::to_string(r.Hp) + "/" + std::to_string(r.HpMax));
}

bool RankRoleInfoPanel::OnEscape() {
  Hide();
  return true;
}

void RankRoleInfoPanel::clickCard() {
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!views) return;
  if (auto* cards = views->GetView<CardTempShowPanel>(ViewName::CardTempShow)) cards->SetData(rankinfo.CardList);
}

}  // namespace pelto
