#pragma once
#include <vector>

#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTextInput.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;
class RoleHeadItem;
class TreasureItem;

// The role selection ("RoleSelect"): pick an open role and a difficulty and
// start layer 1, optionally after a rewarded ad for the starting bonus, from
// a typed seed or a fresh one. Built
// fresh on each visit (a start disposes it).
class RoleSelectPanel final : public BasePanel {
 public:
  RoleSelectPanel();
  static const ComponentBinding& Binding();
  static constexpr int LevelCount = 3;

  void OnInit() override;
  void OnShown() override;
  // Escape, like the back button, leads back to the main menu.
  bool OnEscape() override;
  void clickBack();

  void clickRoleItem(ui::GObject* item);
  void clickPre();
  void clickNext();
  void clickOk();
  void clickAdStart();
  // The rewarded ad of a role start was watched.
  void AdEnter();
  bool checkStart();
  // The typed seed: an empty field a fresh one, digits up to INT32_MAX that
  // seed; -1 (with a tip) for anything else.
  int chosenSeed();

  int CurLevel() const { return curLevel; }
  int SelectRoleId() const { return selectRoleId; }
  const std::vector<int>& RoleIdList() const { return roleIdList; }

 private:
  void refreshInfos();
  void enterBattle(bool addbuff);
  void setLevel(int level);

  ui::GList* roleglist = nullptr;
  ui::GButton* startbtn = nullptr;
  RoleHeadItem* roleHead = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GTextField* hptext = nullptr;
  ui::GTextField* cardtext = nullptr;
  TreasureItem* titem = nullptr;
  ui::GTextField* soultext = nullptr;
  ui::GButton* prebtn = nullptr;
  ui::GButton* nextbtn = nullptr;
  ui::Controller* diffcon = nullptr;
  ui::GButton* adbtn = nullptr;
  ui::GButton* backbtn = nullptr;
  ui::GTextInput* seedinput = nullptr;

  int curLevel = 0;
  int selectRoleId = -1;
  std::vector<int> roleIdList;
};

}  // namespace pelto
