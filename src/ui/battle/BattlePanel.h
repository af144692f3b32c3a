/*
 * Joins two roles in one class: the BasePanel overrides carry the screen through its life, and the
 * BattleScreen overrides let battle code drive the view without knowing the UI classes. The child
 * and transition pointers start null and are filled by the binding in OnInit, so nothing can be
 * shown through them earlier.
 */
#pragma once
#include <memory>
#include <vector>

#include "app/GEventCenter.h"
#include "battle/BattleScreen.h"
#include "platform/WorldPtr.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class BattleCenterFrame;
class BattleDownFrame;
class BattleUpFrame;
class ComponentBinding;
struct ComponentClass;
class MoneyItem;
class MonsterGrid;
class UnitHead;

// The battle screen: three frames over one layer, and the view operations
// the battle's actions call.
class BattlePanel final : public BasePanel, public BattleScreen {
 public:
  BattlePanel();
  static const ComponentBinding& Binding();
  // The classes of the panel's own package.
  static const std::vector<ComponentClass>& ItemClasses();
  // The live battle panel, or null.
  static BattlePanel* Current();

  void setItemExtension() override;
  void OnInit() override;
  void OnShown() override;
  void Dispose() override;

  void DropCancle();

  // BattleScreen
  void PlayStepStart(int index) override;
  void PlayMonAttack(const WorldPtr<MonsterData>& mon) override;
  void MonsterOnHit(const WorldPtr<MonsterData>& mon, const WorldPtr<Damage>& dmg, bool showNum) override;
  void RoleOnHit(const WorldPtr<Damage>& dmg) override;
  // False when the monster has no view here.
  bool MonsterDead(const WorldPtr<MonsterData>& mon) override;
  void MoveEffect(int kind, Vector2 from) override;
  void MoneyEffect(int gridIndex, int type, int num) override;
  void PlayMaxActChange(const WorldPtr<MonsterData>& mon, int num) override;
  void RoleHeadChangeAttrs(int key, int amount) override;
  void RefreshRoleAttrs() override;
  bool PlayUnitAttrChange(const WorldPtr<BaseUnitData>& unit, int key, int amount) override;
  void RefreshUnitAttrs(const WorldPtr<BaseUnitData>& unit) override;
  void SetEndBtnEnabled(bool on) override;
  // Takes -1 for the role or a cell index; nullopt when there is no such view.
  std::optional<Vector2> UnitItemPos(int index) override;
  void ShowCardRange(const std::vector<int>& cells) override;
  void HideCardRange() override;
  void PlaySkillNameOnGrid(int gridIndex, const std::string& name) override;
  void UpdateKillCount() override;
  void RoleTurnIdle() override;

  // Null before OnInit and again once Dispose has begun, so outside users must test these before
  // each use.
  BattleUpFrame* UpFrame = nullptr;
  BattleCenterFrame* CenterFrame = nullptr;
  BattleDownFrame* DownFrame = nullptr;

 private:
  void OnMoney(const GEvent& e);
  void ShowMoney();
  MonsterGrid* MonsterView(const WorldPtr<MonsterData>& mon) const;

  MoneyItem* moneyitem = nullptr;
  // Bound to the child named "moveMon"; it stands in for the monster's view while an attack plays.
  UnitHead* curAttackMonHead = nullptr;
  ui::Transition* moneyTrans = nullptr;
  ui::Transition* monAttackTrans = nullptr;
  ui::Transition* hurtTrans = nullptr;  // the red flash over the screen when the role loses hit points
  // The view hidden during the attack, to be shown again at its end; weak, so the animation does
  // not keep a removed monster's view alive.
  std::weak_ptr<ui::GObject> monAttackGrid;
};

}  // namespace pelto
