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
struct RoleTemp;

// The role selection ("RoleSelect"): pick a role and a difficulty and start
// layer 1, optionally after a rewarded ad for the starting bonus, from a typed
// seed or a fresh one. A locked role can be looked at: it shows its price, how
// to unlock it and the buy button in place of the start buttons. Built fresh
// on each visit (a start disposes it).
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
  // Buys the selected locked role with profile money; a refusal says why.
  void clickBuy();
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
  void refreshLock(const RoleTemp& row);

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
  ui::GTextField* difftext = nullptr;
  ui::GTextField* diffdesc = nullptr;
  ui::Controller* lockcon = nullptr;
  ui::GButton* buybtn = nullptr;
  ui::GTextField* pricetext = nullptr;
  ui::GTextField* lockhint = nullptr;

  int curLevel = 0;
  int selectRoleId = -1;
  std::vector<int> roleIdList;
};

}  // namespace pelto
