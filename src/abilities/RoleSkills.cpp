// The role's own skills, carried by treasures (and a few by cards): heals and
// attribute changes of the owner, counters that fire every n-th event, the
// revive, and changes to the run's rules. One class per template, each
// registered by number right after it.
#include "abilities/AbilityLinks.h"
#include "abilities/OwnerSkill.h"
#include "abilities/SkillConst.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillUtils.h"
#include "config/ElementTemp.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {

// Heals the owner by P0.
class Skill_101 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_101> kSkill101{101};

bool Skill_101::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Heal(o, o, Var(0));
  return true;
}

// Round attribute buff (3) on the owner: times P0, parameters (P1, P2).
class Skill_102 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_102> kSkill102{102, {.attrParam = 1, .ownerBuff = 3}};

bool Skill_102::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(o, 3, Var(0), {Var(1), Var(2)});
  return true;
}

// Attribute P0 of the owner changes by P1.
class Skill_103 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_103> kSkill103{103, {.attrParam = 0}};

bool Skill_103::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Attr(o, Var(0), Var(1));
  return true;
}

// Attribute P0 of the owner changes by P1 (the same effect as 103).
class Skill_104 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_104> kSkill104{104, {.attrParam = 0}};

bool Skill_104::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Attr(o, Var(0), Var(1));
  return true;
}

// The role gains P0 gold.
class Skill_105 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_105> kSkill105{105};

bool Skill_105::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Gold(Var(0));
  return true;
}

// Layer attribute buff (5) on the owner: times P0, parameters (P1, P2).
class Skill_111 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_111> kSkill111{111, {.attrParam = 1, .ownerBuff = 5}};

bool Skill_111::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(o, 5, Var(0), {Var(1), Var(2)});
  return true;
}

// Revive: the owner lives again with P0 percent of the role's maximum hit points; a treasure carrying it is used up.
class Skill_158 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_158> kSkill158{158, {.revives = true}};

bool Skill_158::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  o->Attr.IsDead = false;
  int hpmax = role ? role->Attr.GetAttr(AttrConst::HpMax) : 0;
  SkillActs::Heal(o, o, hpmax * Var(0) / 100);
  if (Source == SkillConst::Group_Treasure)
    if (auto treasure = RoleExUtils::GetTreasureById(SourceId)) treasure->UsedUp();
  return true;
}

// Every P0-th tick: attribute P1 of the owner changes by P2.
class Skill_159 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_159> kSkill159{159, {.attrParam = 1}};

void Skill_159::OnDue(const SkillActs::Unit& o) { SkillActs::Attr(o, Var(1), Var(2)); }

// Every P0-th card of type P1: heals the owner by P2.
class Skill_160 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_160> kSkill160{160, {.reads = TickPayload::Card}};

void Skill_160::OnDue(const SkillActs::Unit& o) { SkillActs::Heal(o, o, Var(2)); }

// Every P0-th card of type P1: physical P3 on P2 random revealed monsters.
class Skill_161 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_161> kSkill161{161, {.reads = TickPayload::Card}};

void Skill_161::OnDue(const SkillActs::Unit& o) {
  SkillActs::AllPhys(o, SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(2)), Var(3));
}

// Every P0-th tick: attribute P1 of the owner changes by P2 (the same effect as 159).
class Skill_162 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_162> kSkill162{162, {.attrParam = 1}};

void Skill_162::OnDue(const SkillActs::Unit& o) { SkillActs::Attr(o, Var(1), Var(2)); }

// Every P0-th card of type P1: soul P2.
class Skill_163 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_163> kSkill163{163, {.reads = TickPayload::Card}};

void Skill_163::OnDue(const SkillActs::Unit& o) { SkillActs::Soul(Var(2)); }

// Every P0-th card of type P1: every revealed monster's act counter decreases by P2.
class Skill_164 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_164> kSkill164{164, {.reads = TickPayload::Card}};

void Skill_164::OnDue(const SkillActs::Unit& o) { SkillUtils::ChangeAllMonActNum(Var(2)); }

// Layer attribute buff (5) on the role: times P0, parameters (P1, -P2).
class Skill_165 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_165> kSkill165{165, {.attrParam = 1, .ownerBuff = 5}};

bool Skill_165::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(AbilityLinks::Role(), 5, Var(0), {Var(1), -Var(2)});
  return true;
}

// The role draws P0 more cards each round.
class Skill_166 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_166> kSkill166{166};

bool Skill_166::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  run->CardGetNum += Var(0);
  return true;
}

// Every P0-th tick: soul P1.
class Skill_167 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};
const SkillReg<Skill_167> kSkill167{167};

void Skill_167::OnDue(const SkillActs::Unit& o) { SkillActs::Soul(Var(1)); }

// An element of subtype P0 (-1: any) used: heals the owner by P1.
class Skill_168 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_168> kSkill168{168, {.reads = TickPayload::Element}};

bool Skill_168::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto ele = SkillActs::Element(obj);
  const ElementTemp* et = ele ? ele->Temp() : nullptr;
  if (!et || (Var(0) != -1 && et->subtype != Var(0))) return false;
  SkillActs::Heal(o, o, Var(1));
  return true;
}

// A number n with n mod P0 = P1: layer attribute buff (5) on the owner, times P2, parameters (P3, P4).
class Skill_169 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_169> kSkill169{169, {.reads = TickPayload::Number, .attrParam = 3, .ownerBuff = 5}};

bool Skill_169::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* n = SkillActs::Number(obj);
  if (!n || Var(0) == 0 || *n % Var(0) != Var(1)) return false;
  SkillActs::AddBuff(o, 5, Var(2), {Var(3), Var(4)});
  return true;
}

// A number n with n mod P0 = P1: soul P2.
class Skill_170 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_170> kSkill170{170, {.reads = TickPayload::Number}};

bool Skill_170::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* n = SkillActs::Number(obj);
  if (!n || Var(0) == 0 || *n % Var(0) != Var(1)) return false;
  SkillActs::Soul(Var(2));
  return true;
}

// The soul maximum decreases by P0 (never below 10).
class Skill_171 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_171> kSkill171{171};

bool Skill_171::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  run->SetSoulMax(run->SoulMax() - Var(0));
  return true;
}

// The hand stays at the end of a round from now on.
class Skill_172 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_172> kSkill172{172};

bool Skill_172::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  ++run->IsMustRemoveCard;
  return true;
}

// P1 attack for every P0 percent of hit points the role lacks, for one round (buff 5).
class Skill_173 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_173> kSkill173{173, {.ownerBuff = 5}};

bool Skill_173::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  if (!role) return false;
  int hpmax = role->Attr.GetAttr(AttrConst::HpMax);
  int lost = hpmax > 0 ? (hpmax - role->Attr.GetAttr(AttrConst::Hp)) * 100 / hpmax : 0;
  int x = Var(0) == 0 ? 0 : (lost / Var(0)) * Var(1);
  if (x == 0) return false;
  SkillActs::AddBuff(o, 5, 1, {AttrConst::Atk, x});
  return true;
}

// The shop chance grows by P0 more per layer.
class Skill_175 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_175> kSkill175{175};

bool Skill_175::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  run->ShopRateAdd += Var(0);
  return true;
}

// Bare physical P0 on every revealed monster.
class Skill_190 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_190> kSkill190{190};

bool Skill_190::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllPhys(o, SkillUtils::GetShowMonsters(), Var(0), false);
  return true;
}

// The soul maximum grows by P0; each card played gives P1 soul.
class Skill_191 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_191> kSkill191{191};

bool Skill_191::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  run->SetSoulMax(run->SoulMax() + Var(0));
  run->UseCardSoul = Var(1);
  return true;
}

}  // namespace

void RoleSkillsFamily() {}

}  // namespace pelto
