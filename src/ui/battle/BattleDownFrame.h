#pragma once
#include <memory>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/GProgressBar.h"

namespace pelto {

class AttrItem;
class BuffData;
class CardCom;
class CardNum;
class ComponentBinding;
class Damage;
class KillSkillCom;
class RoleHeadItem;
class RoundBtn;

// The bottom frame: the role's portrait, hit points, attack and armour, buffs,
// treasures, the hand, the pile counters, the kill-skill gauge and the
// end-of-round button.
class BattleDownFrame : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  void Init();
  void Refresh();
  void RefreshAttrs();
  void OnHit(const WorldPtr<Damage>& dmg);
  // The role's turn has played out: the end-round hint if a play emptied the hand for good.
  void OnTurnIdle();

  CardCom* Hand() const { return cardcom; }
  RoleHeadItem* Head() const { return head; }
  KillSkillCom* Kill() const { return killcom; }
  RoundBtn* EndBtn() const { return cardbtn; }
  ui::GObject* GetSoulBarPos() const;
  ui::GObject* TreasureIcon(int index) const;

 private:
  struct Listener {
    const char* event;
    void (BattleDownFrame::*fn)(const GEvent&);
  };
  static const std::vector<Listener>& Listeners();
  static bool IsRole(const GEvent& e);

  void RefreshTreasures();
  void RefreshBuffs();
  void OnTreasure(const GEvent& e);
  void OnCardNum(const GEvent& e);
  static bool HandEmptyInTurn();
  void ShowCardNums();
  void clickEndRound();
  void OnTreasureCount(const GEvent& e);
  void OnBuffCount(const GEvent& e);
  void OnAttr(const GEvent& e);
  void OnEndFire(const GEvent& e);

  AttrItem* atk = nullptr;
  AttrItem* def = nullptr;
  RoleHeadItem* head = nullptr;
  ui::GProgressBar* hpbar = nullptr;
  CardCom* cardcom = nullptr;
  ui::GList* tlist = nullptr;
  RoundBtn* cardbtn = nullptr;
  CardNum* unuse = nullptr;
  CardNum* used = nullptr;
  ui::GList* bufflist = nullptr;
  KillSkillCom* killcom = nullptr;
  std::vector<WorldPtr<BuffData>> shownBuffs;
  bool handPlayedOut = false;  // the last change of the piles left the hand empty in the turn
};

}  // namespace pelto
