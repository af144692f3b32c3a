// The skills cards carry: blows on the cell a card lands on, hits on every
// revealed monster, and the hand, armour and soul effects of playing a card.
// One class per template, each registered by number right after it.
#include <algorithm>

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "abilities/BuffConst.h"
#include "abilities/BuffData.h"
#include "abilities/CardPiles.h"
#include "abilities/OwnerSkill.h"
#include "abilities/SkillConst.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "abilities/SkillUtils.h"
#include "abilities/TargetSkill.h"
#include "actions/MonsterChangeMaxActAction.h"
#include "actions/NoneAction.h"
#include "actions/UnitChangeAttrAction.h"
#include "app/RandomUtil.h"
#include "battle/MapConst.h"
#include "config/MonsterTemp.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/UnitConst.h"

namespace pelto {
namespace {

// Physical P0 on the target.
class Skill_106 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_106> kSkill106{106, {.reads = TickPayload::Grid}};

bool Skill_106::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  return true;
}

// Magic P0 on the target.
class Skill_107 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_107> kSkill107{107, {.reads = TickPayload::Grid}};

bool Skill_107::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Hit(o, t, -Var(0), DmgConst::Type_magic, true);
  return true;
}

// Physical P0 (when not 0), then toxin P1 on the target.
class Skill_108 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_108> kSkill108{108, {.reads = TickPayload::Grid}};

bool Skill_108::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  if (Var(0) != 0) SkillActs::Phys(o, t, Var(0));
  SkillUtils::AddToxinBuffToMon(t, Var(1), false);
  return true;
}

// Bleed (buff 4) with times P0 put on the target directly (no BloodTimes bonus).
class Skill_109 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_109> kSkill109{109, {.reads = TickPayload::Grid}};

bool Skill_109::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::AddBuff(t, 4, Var(0), {});
  return true;
}

// Physical on the target for the owner's armour.
class Skill_110 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_110> kSkill110{110, {.reads = TickPayload::Grid}};

bool Skill_110::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, o->Attr.GetAttr(AttrConst::Def));
  return true;
}

// The owner takes true P0 bare, then physical P1 on the target.
class Skill_112 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_112> kSkill112{112, {.reads = TickPayload::Grid}};

bool Skill_112::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::TrueBare(o, o, Var(0));
  SkillActs::Phys(o, t, Var(1));
  return true;
}

// Physical on the target for the target's own armour.
class Skill_113 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_113> kSkill113{113, {.reads = TickPayload::Grid}};

bool Skill_113::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, t->Attr.GetAttr(AttrConst::Def));
  return true;
}

// Physical P0 on every revealed monster.
class Skill_115 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_115> kSkill115{115};

bool Skill_115::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllPhys(o, SkillUtils::GetShowMonsters(), Var(0));
  return true;
}

// Physical P1 on P0 revealed monsters picked at random.
class Skill_116 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_116> kSkill116{116};

bool Skill_116::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllPhys(o, SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(0)), Var(1));
  return true;
}

// Physical P0 on the target; the owner gains P1 armour through a hit.
class Skill_117 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_117> kSkill117{117, {.reads = TickPayload::Grid}};

bool Skill_117::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Hit(o, o, Var(1), DmgConst::Type_Def, true);
  return true;
}

// Heals the role by P1 for every P0 revealed monsters.
class Skill_118 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_118> kSkill118{118};

bool Skill_118::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  int n = Var(0) == 0 ? 0 : Var(1) * (static_cast<int>(SkillUtils::GetShowMonsters().size()) / Var(0));
  SkillActs::Heal(o, AbilityLinks::Role(), n);
  return true;
}

// Physical P0 on the monsters of the grid and its four neighbours, hidden ones included.
class Skill_119 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_119> kSkill119{119, {.reads = TickPayload::Grid}};

bool Skill_119::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* grid = SkillActs::Number(obj);
  if (!grid) return false;
  std::vector<int> cells = MapConst::GetFiveIndexs(*grid);
  SkillActs::MonList list;
  for (const auto& m : AbilityLinks::Monsters())
    if (std::find(cells.begin(), cells.end(), m->PosIndex) != cells.end()) list.push_back(m);
  SkillActs::AllPhys(o, list, Var(0));
  return true;
}

// Does nothing.
class Skill_120 : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_120> kSkill120{120};

bool Skill_120::TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) { return true; }

// A pause in the timeline.
class Skill_121 : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_121> kSkill121{121};

bool Skill_121::TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  NoneAction::Create();
  return true;
}

// A pause in the timeline.
class Skill_122 : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_122> kSkill122{122};

bool Skill_122::TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  NoneAction::Create();
  return true;
}

// A pause in the timeline when the target carries skills.
class Skill_123 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_123> kSkill123{123, {.reads = TickPayload::Grid}};

bool Skill_123::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  if (t->SkillList.empty()) return false;
  NoneAction::Create();
  return true;
}

// Round attribute buff (3) on every revealed monster: times P0, parameters (P1, P2).
class Skill_125 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_125> kSkill125{125, {.attrParam = 1}};

bool Skill_125::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : SkillUtils::GetShowMonsters()) SkillActs::AddBuff(m, 3, Var(0), {Var(1), Var(2)});
  return true;
}

// Heals by P0 the revealed monster with the fewest hit points (negative P0 hurts).
class Skill_126 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_126> kSkill126{126};

bool Skill_126::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Mon low;
  for (const auto& m : SkillUtils::GetShowMonsters())
    if (!low || m->Attr.GetAttr(AttrConst::Hp) < low->Attr.GetAttr(AttrConst::Hp)) low = m;
  if (!low) return false;
  SkillActs::Heal(o, low, Var(0));
  return true;
}

// One hit of type P0 and amount P1 (as given) on every revealed monster.
class Skill_127 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_127> kSkill127{127};

bool Skill_127::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllHit(SkillUtils::GetShowMonsters(), DmgUtil::GetDmg(o, Var(1), Var(0), DmgConst::Effect_Normal, true));
  return true;
}

// Physical on the target for its armour, at least P0.
class Skill_130 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_130> kSkill130{130, {.reads = TickPayload::Grid}};

bool Skill_130::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, std::max(t->Attr.GetAttr(AttrConst::Def), Var(0)));
  return true;
}

// Physical P0 on the target; draw P1.
class Skill_132 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_132> kSkill132{132, {.reads = TickPayload::Grid}};

bool Skill_132::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Draw(Var(1));
  return true;
}

// Physical P0 on the target, then P1 on every monster above it in its column.
class Skill_133 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_133> kSkill133{133, {.reads = TickPayload::Grid}};

bool Skill_133::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::MonList list;
  for (const auto& m : AbilityLinks::Monsters())
    if (m->PosIndex >= 0 && m->PosIndex % 4 == t->PosIndex % 4 && m->PosIndex < t->PosIndex) list.push_back(m);
  SkillActs::AllPhys(o, list, Var(1));
  return true;
}

// Physical P0 on the target; heals the role by P1.
class Skill_134 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_134> kSkill134{134, {.reads = TickPayload::Grid}};

bool Skill_134::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Heal(o, AbilityLinks::Role(), Var(1));
  return true;
}

// Discards the hand; bare physical (P0 + attack) x (discarded + 1) on the target.
class Skill_135 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_135> kSkill135{135, {.reads = TickPayload::Grid}};

bool Skill_135::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int c = RoleExUtils::RemoveHandCardByType(-1);
  SkillActs::PhysBare(o, t, (Var(0) + o->Attr.GetAttr(AttrConst::Atk)) * (c + 1));
  return true;
}

// Physical P0 on the target, then P1 on the other monsters of its row.
class Skill_136 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_136> kSkill136{136, {.reads = TickPayload::Grid}};

bool Skill_136::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::MonList list;
  for (const auto& m : AbilityLinks::Monsters())
    if (m != t && m->PosIndex >= 0 && m->PosIndex / 4 == t->PosIndex / 4) list.push_back(m);
  SkillActs::AllPhys(o, list, Var(1));
  return true;
}

// Physical P0 on the target; a kill raises attribute P1 of the role by P2.
class Skill_137 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_137> kSkill137{137, {.reads = TickPayload::Grid, .attrParam = 1}};

bool Skill_137::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int key = Var(1), amount = Var(2);
  SkillActs::Phys(o, t, Var(0), [key, amount](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Attr(AbilityLinks::Role(), key, amount);
  });
  return true;
}

// P0 hits of physical P1 on the target, each queued when the previous one landed.
class Skill_138 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;

 private:
  void NextHit();
  WorldPtr<BattleUnitData> target;
  int dmgcount = 0;
};
const SkillReg<Skill_138> kSkill138{138, {.reads = TickPayload::Grid}};

bool Skill_138::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  target = t;
  dmgcount = 0;
  NextHit();
  return true;
}

// Each landed hit queues the next while fewer than P0 have been made.
void Skill_138::NextHit() {
  if (dmgcount >= Var(0) || !target) return;
  ++dmgcount;
  WorldWeakPtr<SkillData> self = weak_from_this();
  SkillActs::Phys(Owner(), target, Var(1), [self](const SkillActs::Unit&) {
    if (auto skill = std::static_pointer_cast<Skill_138>(self.lock())) skill->NextHit();
  });
}

// Physical P0 on the target; soul P1.
class Skill_139 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_139> kSkill139{139, {.reads = TickPayload::Grid}};

bool Skill_139::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Soul(Var(1));
  return true;
}

// Physical P0 + P1 per attack card in the hand on the target.
class Skill_140 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_140> kSkill140{140, {.reads = TickPayload::Grid}};

bool Skill_140::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0) + Var(1) * SkillActs::HandCount(SkillConst::CardType_Atk));
  return true;
}

// Physical P0 on the target; a kill heals the role by P1.
class Skill_141 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_141> kSkill141{141, {.reads = TickPayload::Grid}};

bool Skill_141::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int heal = Var(1);
  SkillActs::Phys(o, t, Var(0), [heal, o](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Heal(o, AbilityLinks::Role(), heal);
  });
  return true;
}

// Discards every hand card that is not an attack card; physical P0 on the target.
class Skill_142 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_142> kSkill142{142, {.reads = TickPayload::Grid}};

bool Skill_142::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  RoleExUtils::RemoveHandCardByNotType(SkillConst::CardType_Atk);
  SkillActs::Phys(o, t, Var(0));
  return true;
}

// Physical P0 on the target; if it survives, bleed P1.
class Skill_143 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;

 private:
  WorldPtr<BattleUnitData> target;
};
const SkillReg<Skill_143> kSkill143{143, {.reads = TickPayload::Grid}};

bool Skill_143::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  target = t;
  int times = Var(1);
  WorldWeakPtr<SkillData> self = weak_from_this();
  SkillActs::Phys(o, t, Var(0), [self, times](const SkillActs::Unit&) {
    auto skill = std::static_pointer_cast<Skill_143>(self.lock());
    if (skill && skill->target && !skill->target->Attr.IsDead) SkillUtils::AddBloodBuffToMon(skill->target, times);
  });
  return true;
}

// Armour P0; draw P1.
class Skill_144 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_144> kSkill144{144};

bool Skill_144::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0));
  SkillActs::Draw(Var(1));
  return true;
}

// Armour P0, then P1 random hand cards discarded.
class Skill_145 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_145> kSkill145{145};

bool Skill_145::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0));
  RoleExData* run = AbilityLinks::Run();
  for (int i = 0; i < Var(1); ++i) {
    if (!run || run->HandCardList.empty()) return false;
    auto card = run->HandCardList[RandomUtil::Random(0, static_cast<int>(run->HandCardList.size()))];
    RoleExUtils::RemoveHandCard(card, false);
  }
  return true;
}

// Armour P0 + P1 per magic card in the hand.
class Skill_146 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_146> kSkill146{146};

bool Skill_146::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0) + Var(1) * SkillActs::HandCount(SkillConst::CardType_Magic));
  return true;
}

// Armour equal to the role's current armour.
class Skill_147 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_147> kSkill147{147};

bool Skill_147::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  if (!role) return false;
  SkillActs::Armour(role->Attr.GetAttr(AttrConst::Def));
  return true;
}

// Copy cards: up to P0 picked hand cards get a momentary copy in the hand.
class Skill_148 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_148> kSkill148{148};

bool Skill_148::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  AbilityViews::ShowCardChoice(
      AbilityViews::Word(30, std::to_string(Var(0))), run->HandCardList,
      [](const AbilityViews::CardList& picked) {
        RoleExData* r = AbilityLinks::Run();
        if (!r) return;
        for (const auto& card : picked) {
          if (!CardPiles::Contains(r->HandCardList, card)) continue;
          auto copy = CardData::CreateById(card->CardId);
          copy->IsMonment = true;
          RoleExUtils::AddHandCard(copy);
        }
      },
      Var(0));
  return true;
}

// The role takes true P0 bare; armour P1.
class Skill_149 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_149> kSkill149{149};

bool Skill_149::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::TrueBare(o, AbilityLinks::Role(), Var(0));
  SkillActs::Armour(Var(1));
  return true;
}

// Exchange cards: up to P0 picked hand cards are discarded and as many drawn.
class Skill_150 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_150> kSkill150{150};

bool Skill_150::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  AbilityViews::ShowCardChoice(
      AbilityViews::Word(31, std::to_string(Var(0))), run->HandCardList,
      [](const AbilityViews::CardList& picked) {
        RoleExData* r = AbilityLinks::Run();
        if (!r) return;
        int n = 0;
        for (const auto& card : picked) {
          if (!CardPiles::Contains(r->HandCardList, card)) continue;
          RoleExUtils::RemoveHandCard(card, false);
          ++n;
        }
        SkillActs::Draw(n);
      },
      Var(0));
  return true;
}

// Every revealed monster's act counter decreases by P0.
class Skill_152 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_152> kSkill152{152};

bool Skill_152::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillUtils::ChangeAllMonActNum(Var(0));
  return true;
}

// The target monster's act counter decreases by P0.
class Skill_153 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_153> kSkill153{153, {.reads = TickPayload::Grid}};

bool Skill_153::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  t->SetCurAct(t->CurAct() - Var(0));
  return true;
}

// Soul P0.
class Skill_154 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_154> kSkill154{154};

bool Skill_154::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Soul(Var(0));
  return true;
}

// The owner takes true P0 bare; soul P1.
class Skill_155 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_155> kSkill155{155};

bool Skill_155::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::TrueBare(o, o, Var(0));
  SkillActs::Soul(Var(1));
  return true;
}

// Draw P0.
class Skill_156 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_156> kSkill156{156};

bool Skill_156::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Draw(Var(0));
  return true;
}

// Bleed P0 on the target.
class Skill_157 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_157> kSkill157{157, {.reads = TickPayload::Grid}};

bool Skill_157::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillUtils::AddBloodBuffToMon(t, Var(0));
  return true;
}

// Toxin P0 on every revealed monster, as a passive spread.
class Skill_174 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_174> kSkill174{174};

bool Skill_174::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : SkillUtils::GetShowMonsters()) SkillUtils::AddToxinBuffToMon(m, Var(0), true);
  return true;
}

// Physical P0 on the target monster, plus P1 on a hard one, plus P2 on a boss.
class Skill_176 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_176> kSkill176{176, {.reads = TickPayload::Grid}};

bool Skill_176::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  const MonsterTemp* mt = t->Temp();
  int level = mt ? mt->level : 0;
  SkillActs::Phys(o, t,
                  Var(0) + (level == UnitConst::Mon_Hard ? Var(1) : 0) + (level == UnitConst::Mon_Boss ? Var(2) : 0));
  return true;
}

// Physical P0 + P1 per revealed monster on the target monster.
class Skill_177 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_177> kSkill177{177, {.reads = TickPayload::Grid}};

bool Skill_177::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, Var(0) + Var(1) * static_cast<int>(SkillUtils::GetShowMonsters().size()));
  return true;
}

// Physical P0 + P2 for every P1 revealed monsters on every revealed monster.
class Skill_178 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_178> kSkill178{178};

bool Skill_178::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto shown = SkillUtils::GetShowMonsters();
  int n = Var(0) + (Var(1) == 0 ? 0 : static_cast<int>(shown.size()) / Var(1) * Var(2));
  SkillActs::AllPhys(o, shown, n);
  return true;
}

// Physical on the target monster for its act counter.
class Skill_179 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_179> kSkill179{179, {.reads = TickPayload::Grid}};

bool Skill_179::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->CurAct());
  return true;
}

// The target's attack decreases by P0.
class Skill_180 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_180> kSkill180{180, {.reads = TickPayload::Grid}};

bool Skill_180::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  UnitChangeAttrAction::Create(t, AttrConst::Atk, -Var(0), true);
  return true;
}

// The target monster's MaxAct changes by P0.
class Skill_181 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_181> kSkill181{181, {.reads = TickPayload::Grid}};

bool Skill_181::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  MonsterChangeMaxActAction::Create({t}, Var(0));
  return true;
}

// On a bleeding monster: physical P0 + P1 per bleed; otherwise physical P0 and bleed P2 if it survives.
class Skill_182 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;

 private:
  WorldPtr<BattleUnitData> target;
};
const SkillReg<Skill_182> kSkill182{182, {.reads = TickPayload::Grid}};

bool Skill_182::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  target = t;
  if (auto bleed = t->GetBuffById(BuffConst::Blood)) {
    SkillActs::Phys(o, t, Var(0) + bleed->Times() * Var(1));
    return true;
  }
  int times = Var(2);
  WorldWeakPtr<SkillData> self = weak_from_this();
  SkillActs::Phys(o, t, Var(0), [self, times](const SkillActs::Unit&) {
    auto skill = std::static_pointer_cast<Skill_182>(self.lock());
    if (skill && skill->target && !skill->target->Attr.IsDead) SkillUtils::AddBloodBuffToMon(skill->target, times);
  });
  return true;
}

// Consumes the target monster's toxin: physical toxin times x P0.
class Skill_183 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_183> kSkill183{183, {.reads = TickPayload::Grid}};

bool Skill_183::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  auto toxin = t->GetBuffById(BuffConst::Toxin);
  if (!toxin) return false;
  SkillActs::Phys(o, t, toxin->Times() * Var(0));
  t->RemoveBuff(toxin);
  return true;
}

// Physical P0 to P1 (both included, at random) on the target.
class Skill_184 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_184> kSkill184{184, {.reads = TickPayload::Grid}};

bool Skill_184::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, RandomUtil::RandomMax(Var(0), Var(1)));
  return true;
}

// Physical P0 + P2 for every P1 hit points the role lacks, on the target.
class Skill_185 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_185> kSkill185{185, {.reads = TickPayload::Grid}};

bool Skill_185::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  auto role = AbilityLinks::Role();
  int lost = role ? role->Attr.GetAttr(AttrConst::HpMax) - role->Attr.GetAttr(AttrConst::Hp) : 0;
  SkillActs::Phys(o, t, Var(0) + (Var(1) == 0 ? 0 : lost / Var(1) * Var(2)));
  return true;
}

// Physical P2 on a target monster with at most P1 hit points, else P0.
class Skill_186 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};
const SkillReg<Skill_186> kSkill186{186, {.reads = TickPayload::Grid}};

bool Skill_186::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->Attr.GetAttr(AttrConst::Hp) <= Var(1) ? Var(2) : Var(0));
  return true;
}

// Recall: up to P0 picked cards of the used pile return to the hand.
class Skill_187 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
};
const SkillReg<Skill_187> kSkill187{187};

bool Skill_187::Act(const SkillActs::Unit& o, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  if (run->UsedCardList.empty()) {
    AbilityViews::Tip(34);
    return false;
  }
  AbilityViews::ShowCardChoice(
      AbilityViews::Word(35, std::to_string(Var(0))), run->UsedCardList,
      [](const AbilityViews::CardList& picked) {
        RoleExData* r = AbilityLinks::Run();
        if (!r) return;
        for (const auto& card : picked) CardPiles::UsedToHand(*r, card);
      },
      Var(0));
  return true;
}

// Physical P0 + P1 per round on the target.
class Skill_188 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_188> kSkill188{188, {.reads = TickPayload::Grid}};

bool Skill_188::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0) + Var(1) * AbilityLinks::Round());
  return true;
}

// Physical P0 on the target; a kill draws P1.
class Skill_189 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};
const SkillReg<Skill_189> kSkill189{189, {.reads = TickPayload::Grid}};

bool Skill_189::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int n = Var(1);
  SkillActs::Phys(o, t, Var(0), [n](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Draw(n);
  });
  return true;
}

}  // namespace

void CardSkillsFamily() {}

}  // namespace pelto
