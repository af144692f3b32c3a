#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"
#include "units/TickConst.h"  // TickObj

namespace pelto {

class BattleUnitData;
class BuffData;
class CardData;
class Damage;
class ElementData;
class MonsterData;

// The queued effects skills are written in: hits, heals, armour, attributes,
// soul, gold, draws, buffs; and the readings of a tick's payload.
class SkillActs {
 public:
  using Unit = WorldPtr<BattleUnitData>;
  using Mon = WorldPtr<MonsterData>;
  using MonList = std::vector<Mon>;
  using HitCallback = std::function<void(const Unit&)>;

  // A hit of GetDmg(owner, num, type, normal, addatk) on target.
  static void Hit(const Unit& owner, const Unit& target, int num, int type, bool addatk, HitCallback cb = {});
  // phys n (attack added).
  static void Phys(const Unit& owner, const Unit& target, int n, HitCallback cb = {});
  // phys n bare.
  static void PhysBare(const Unit& owner, const Unit& target, int n);
  static void TrueBare(const Unit& owner, const Unit& target, int n);
  static void Heal(const Unit& owner, const Unit& unit, int n);
  // One many-target hit with a shared record.
  static void AllHit(const MonList& list, const WorldPtr<Damage>& d);
  static void AllPhys(const Unit& owner, const MonList& list, int n, bool addatk = true);

  static void Armour(int n);
  // The role's attribute through RoleChangeAttrAction, a monster's through
  // UnitChangeAttrAction.
  static void Attr(const Unit& unit, int k, int n);
  static void Soul(int n);
  static void Gold(int n);
  static void Draw(int n);
  // A new buff row id on unit; null when it cannot be made.
  static WorldPtr<BuffData> AddBuff(const Unit& unit, int buffId, int times, std::vector<int> vars);

  // The unit on the boxed grid index of obj (role or monster); null if none.
  static Unit Target(const TickObj& obj);
  static Mon TargetMon(const TickObj& obj);
  static Mon AsMon(const Unit& u);
  static const int* Number(const TickObj& obj);
  static WorldPtr<CardData> Card(const TickObj& obj);
  static WorldPtr<ElementData> Element(const TickObj& obj);
  // CardTemp.type of the card in obj; -1 when obj holds no card.
  static int CardType(const TickObj& obj);
  // Hand cards of one CardTemp.type.
  static int HandCount(int type);
};

}  // namespace pelto
