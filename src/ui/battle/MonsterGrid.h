/*
 * Declares the view of one monster on the map: its bound child pointers, the monster it shows and
 * the handlers that refresh it. Callers bind a monster with SetData and report hits and changes
 * through the public methods, while buff and attribute events come in through the private
 * handlers.
 */
#pragma once
#include <memory>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class AttrItem;
class BuffData;
class ComponentBinding;
class Damage;
class MonsterData;
class UnitHead;

// A monster on the grid: picture, hit points, attack, armour, action counter, buffs.
class MonsterGrid : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  void SetData(const WorldPtr<MonsterData>& mon);
  void RefreshAttrs();
  void UpdateAct();
  void CheckShow();
  void OnHit(const WorldPtr<Damage>& dmg);
  void PlayAttrChange(int key, int value);
  void Dead();

  WorldPtr<MonsterData> MonData;
  // Copied from the monster's PosIndex in SetData, so a later move needs another SetData; -1 until
  // a monster is bound.
  int GridIndex = -1;

 private:
  void RefreshBuffs();
  void OnBuffCount(const GEvent& e);
  void OnAttr(const GEvent& e);
  bool IsMine(const GEvent& e) const;

  UnitHead* head = nullptr;
  AttrItem* hp = nullptr;
  AttrItem* atk = nullptr;
  AttrItem* def = nullptr;
  ui::GTextField* act = nullptr;
  ui::GList* bufflist = nullptr;
  ui::Transition* hit = nullptr;
  ui::Controller* c1 = nullptr;
  // The buffs drawn by the last RefreshBuffs, replaced as a whole each time.
  std::vector<WorldPtr<BuffData>> shownBuffs;
};

}  // namespace pelto
