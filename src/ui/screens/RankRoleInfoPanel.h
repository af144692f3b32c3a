#pragma once
#include "net/RankData.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;
class RoleHeadItem;

// One leaderboard entry in full ("RankRoleInfo", a page): its place, the
// player's name (plain text), the role, difficulty, layer and score, the
// final hit points and attack, the treasures, and the cards on request
// ("CardTempShow" above it). Hidden, never disposed.
class RankRoleInfoPanel final : public BasePanel {
 public:
  static constexpr int kScoreWord = 41;  // "$0" difficulty, "$1" layer, "$2" score
  static constexpr int kNoTreasureWord = 56;

  RankRoleInfoPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;
  // Escape goes back to the list, as the close button does.
  bool OnEscape() override;

  // Shows entry `info`, which stands at `index` (from 0) of the list.
  void SetData(const RankData& info, int index);
  void clickCard();

  const RankData& Info() const { return rankinfo; }

 private:
  ui::GButton* closebtn = nullptr;
  ui::GButton* cardbtn = nullptr;
  RoleHeadItem* roleHead = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GTextField* scoretext = nullptr;
  ui::GTextField* hptext = nullptr;
  ui::GTextField* atktext = nullptr;
  ui::GTextField* indextext = nullptr;
  ui::GTextField* roletext = nullptr;
  ui::GTextField* notreasure = nullptr;
  ui::GList* tglist = nullptr;

  RankData rankinfo;
  int rankIndex = 0;
};

}  // namespace pelto
