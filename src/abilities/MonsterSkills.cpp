// The monsters' skills: passive and layer-wide abilities, and the attack
// templates a monster strikes the role with. One class per template, each
// registered by number right after it.
#include <algorithm>
#include <cstdlib>

#include "abilities/AbilityLinks.h"
#include "abilities/MonAttackSkill.h"
#include "abilities/OwnerSkill.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitChangeAttrAction.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleUtil.h"
#include "config/MonsterTemp.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/RoleUtils.h"
#include "units/UnitConst.h"

namespace pelto {
namespace {

// The owner's hit points change by P0 at once.
class Skill_501 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_501> kSkill501{501, {.carrier = TemplateCarrier::Monster}};

bool Skill_501::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  o->Attr.ChangeAttr(AttrConst::Hp, Var(0));
  return true;
}

// The owner's MaxAct decreases by P0.
class Skill_502 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_502> kSkill502{502, {.carrier = TemplateCarrier::Monster}};

bool Skill_502::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  o->SetMaxAct(o->MaxAct() - Var(0));
  return true;
}

// The owner's attack changes by P0 at once.
class Skill_503 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_503> kSkill503{503, {.carrier = TemplateCarrier::Monster}};

bool Skill_503::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  o->Attr.ChangeAttr(AttrConst::Atk, Var(0));
  return true;
}

// Attribute pairs (P1, P2), (P3, P4), ... on every monster (only revealed ones when P0 is not 0).
class Skill_1000 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1000> kSkill1000{1000, {.carrier = TemplateCarrier::Monster, .attrPairsFrom = 1}};

bool Skill_1000::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  const auto& v = SkillVars();
  if (v.size() < 2) return true;
  auto list = Var(0) != 0 ? SkillUtils::GetShowMonsters() : AbilityLinks::Monsters();
  for (const auto& m : list)
    for (size_t i = 1; i + 1 < v.size(); i += 2) UnitChangeAttrAction::Create(m, v[i], v[i + 1], true);
  return true;
}

// Heals the monsters (only revealed ones when P0 is not 0) by P1.
class Skill_1001 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1001> kSkill1001{1001, {.carrier = TemplateCarrier::Monster}};

bool Skill_1001::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto list = Var(0) != 0 ? SkillUtils::GetShowMonsters() : AbilityLinks::Monsters();
  SkillActs::AllHit(list, DmgUtil::GetDmg(o, Var(1), DmgConst::Type_RecvHp, DmgConst::Effect_Normal, true));
  return true;
}

// Every monster's MaxAct decreases by P0.
class Skill_1002 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1002> kSkill1002{1002, {.carrier = TemplateCarrier::Monster}};

bool Skill_1002::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : AbilityLinks::Monsters()) m->SetMaxAct(m->MaxAct() - Var(0));
  return true;
}

// The owner's MaxAct decreases by P0.
class Skill_1003 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1003> kSkill1003{1003, {.carrier = TemplateCarrier::Monster}};

bool Skill_1003::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  o->SetMaxAct(o->MaxAct() - Var(0));
  return true;
}

// The role's soul decreases by P0.
class Skill_1004 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1004> kSkill1004{1004, {.carrier = TemplateCarrier::Monster}};

bool Skill_1004::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  if (!AbilityLinks::Run()) return false;
  RoleUtils::AddSoul(-Var(0));
  return true;
}

// Bare physical P0 from the owner on the role.
class Skill_1005 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1005> kSkill1005{1005, {.carrier = TemplateCarrier::Monster}};

bool Skill_1005::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::PhysBare(o, AbilityLinks::Role(), Var(0));
  return true;
}

// Revive with company, once: every hidden monster is revealed, the owner lives again with P0 + P1 per other monster.
class Skill_1006 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1006> kSkill1006{1006, {.carrier = TemplateCarrier::Monster, .revives = true}};

bool Skill_1006::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return false;
  for (const auto& m : AbilityLinks::Monsters())
    if (!m->IsShow) bdata->OpenGrid(m->PosIndex);
  int n = static_cast<int>(AbilityLinks::Monsters().size());
  o->Attr.IsDead = false;
  SkillActs::Heal(o, o, Var(0) + Var(1) * (n - 1));
  IsRemove = true;
  return true;
}

// Revive, every time: every monster is revealed, the owner lives again with P0 per other monster.
class Skill_1007 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1007> kSkill1007{1007, {.carrier = TemplateCarrier::Monster, .revives = true}};

bool Skill_1007::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto monsters = AbilityLinks::Monsters();
  for (const auto& m : monsters) m->IsShow = true;
  int n = static_cast<int>(monsters.size());
  o->Attr.IsDead = false;
  SkillActs::Heal(o, o, Var(0) * (n - 1));
  return true;
}

// Every P0-th card of type P1: the owner's act counter grows by P2.
class Skill_1009 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_1009> kSkill1009{1009, {.reads = TickPayload::Card, .carrier = TemplateCarrier::Monster}};

void Skill_1009::OnDue(const SkillActs::Unit& o) {
  if (auto m = SkillActs::AsMon(o)) m->SetCurAct(m->CurAct() + Var(2));
}

// Every P0-th card of type P1: attribute P2 of the owner changes by P3.
class Skill_1010 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_1010> kSkill1010{
    1010, {.reads = TickPayload::Card, .carrier = TemplateCarrier::Monster, .attrParam = 2}};

void Skill_1010::OnDue(const SkillActs::Unit& o) { UnitChangeAttrAction::Create(o, Var(2), Var(3), true); }

// The owner's act counter grows by P0.
class Skill_1011 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1011> kSkill1011{1011, {.carrier = TemplateCarrier::Monster}};

bool Skill_1011::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  o->SetCurAct(o->CurAct() + Var(0));
  return true;
}

// Summon: level-1 monsters up to P0 revealed ones, on free cells.
class Skill_1012 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1012> kSkill1012{1012, {.carrier = TemplateCarrier::Monster, .summons = true}};

bool Skill_1012::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return false;
  int c = 0;
  for (const auto& m : SkillUtils::GetShowMonsters()) {
    const MonsterTemp* mt = m->Temp();
    if (mt && mt->level == UnitConst::Mon_Normal) ++c;
  }
  int d = Var(0) - c;
  if (d <= 0) return false;
  int layer = AbilityLinks::Layer();
  std::vector<int> ids = BattleData::RandomMonIdsByType(UnitConst::Mon_Normal, layer, d);
  std::vector<int> free = BattleUtil::GetOpenAndIsNullGrids();
  if (free.empty()) return false;
  size_t n = std::min(ids.size(), free.size());
  for (size_t i = 0; i < n; ++i) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(ids[i], layer);
    int at = RandomUtil::Random(0, static_cast<int>(free.size()));
    mon->SetPos(free[at]);
    free.erase(free.begin() + at);
    bdata->AddMonster(mon);
  }
  return true;
}

// MaxAct decreases by P0, not below P1.
class Skill_1013 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1013> kSkill1013{1013, {.carrier = TemplateCarrier::Monster}};

bool Skill_1013::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  return SkillUtils::ChangeMaxAct(o, -Var(0), Var(1));
}

// Hurt by another unit: true P0 bare on itself, attack -P1, MaxAct -P2 not below P3.
class Skill_1014 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1014> kSkill1014{1014, {.carrier = TemplateCarrier::Monster, .needsTicker = true}};

bool Skill_1014::Act(const SkillActs::Mon& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  if (!ticker || ticker == o) return false;
  SkillActs::TrueBare(o, o, Var(0));
  UnitChangeAttrAction::Create(o, AttrConst::Atk, -Var(1), true);
  SkillUtils::ChangeMaxAct(o, -Var(2), Var(3));
  return true;
}

// Swaps attack and armour: attack = armour + P1, armour = attack + P0.
class Skill_1015 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_1015> kSkill1015{1015, {.carrier = TemplateCarrier::Monster}};

bool Skill_1015::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  int a = o->Attr.GetAttr(AttrConst::Atk);
  int b = o->Attr.GetAttr(AttrConst::Def);
  o->Attr.SetAttr(AttrConst::Atk, b + Var(1), false);
  o->Attr.SetAttr(AttrConst::Def, a + Var(0), false);
  o->Attr.dispatch();
  return true;
}

// Attack, then the owner heals P0 percent of its attack (at least 1).
class Skill_9995 : public MonAttackSkill {
 protected:
  void After(const SkillActs::Mon& owner) override;
};
const SkillReg<Skill_9995> kSkill9995{9995, {.carrier = TemplateCarrier::Attack}};

void Skill_9995::After(const SkillActs::Mon& owner) {
  SkillActs::Heal(owner, owner, std::max(1, owner->Attr.GetAttr(AttrConst::Atk) * Var(0) / 100));
}

// Attack deepened by P0 percent of the act counter.
class Skill_9996 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};
const SkillReg<Skill_9996> kSkill9996{9996, {.carrier = TemplateCarrier::Attack}};

void Skill_9996::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  dmg.Num -= owner->CurAct() * Var(0) / 100;
}

// Attack deepened by the owner's armour.
class Skill_9997 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};
const SkillReg<Skill_9997> kSkill9997{9997, {.carrier = TemplateCarrier::Attack}};

void Skill_9997::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  dmg.Num -= owner->Attr.GetAttr(AttrConst::Def);
}

// Attack whose part beyond the role's armour is multiplied by P0.
class Skill_9998 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};
const SkillReg<Skill_9998> kSkill9998{9998, {.carrier = TemplateCarrier::Attack}};

void Skill_9998::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  int a = std::abs(dmg.Num);
  int b = role->Attr.GetAttr(AttrConst::Def);
  if (a > b) dmg.Num -= (a - b) * (Var(0) - 1);
}

// A plain attack.
class Skill_9999 : public MonAttackSkill {};
const SkillReg<Skill_9999> kSkill9999{9999, {.carrier = TemplateCarrier::Attack}};

}  // namespace

void MonsterSkillsFamily() {}

}  // namespace pelto
