#pragma once
#include <string>

#include "units/BaseUnitData.h"

namespace pelto {

struct ElementTemp;

// A map element on the grid (door, gold, spring, card, shop, book, equipment).
class ElementData : public BaseUnitData {
 public:
  // Uid, UnitId = id, UnitType 2; a card element with exid -1 draws its card
  // by the layer, a gold pile with exid -1 draws its base gold from vars.
  ElementData& Create(int id, int exid);

  int ExVar = -1;
  bool Used = false;
  bool IsLock = false;
  std::string Cache;  // BuffUid of the buff lent to the role (equipment)

  // The row, looked up once.
  const ElementTemp* Temp() const { return temp_ ? temp_ : LoadTemp(); }
  std::string Icon() const;
  std::string GetDesc() const;

  void SetPos(int index) override;  // also IsShow = the cell is open
  void Show() override;             // an equipment-like element (type 3) is used at once

  // Asks the battle to use it (BattleData::UsedElement).
  void UseEle();
  void Lock();
  void UnLock();
  void LockTick();

 private:
  const ElementTemp* LoadTemp() const;
  mutable const ElementTemp* temp_ = nullptr;
};

}  // namespace pelto
