// The buff behaviours a buff row names by its tickfun. One class per
// behaviour, each registered by number right after it.
#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {
namespace {

// Healing: heals the carrier by V0 each tick.
class BuffTick_101 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_101> kBuffTick101{101};

void BuffTick_101::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  auto owner = Owner();
  if (!owner) return;
  SkillActs::Heal(owner, owner, Var(0));
  dispatchTick();
}

// Toxin: magic damage of the remaining times each tick.
class BuffTick_102 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_102> kBuffTick102{102};

void BuffTick_102::Tick(int type, const TickObj& obj) {
  auto owner = Owner();
  if (owner) {
    auto dmg = DmgUtil::GetDmg(owner, -Times(), DmgConst::Type_magic, DmgConst::Effect_Toxin, false);
    if (platform::Log::Wanted()) platform::Log::Info("毒伤 " + std::to_string(dmg->Num));
    UnitHitAction::Create(owner, dmg, nullptr);
    dispatchTick();
  }
  BuffData::Tick(type, obj);
}

// Attribute change: attribute V0 changes by V1 while the buff lasts.
class BuffTick_103 : public BuffData {
 public:
  void AddTick(const TickObj& obj) override;
  void RemoveTick(const TickObj& obj) override;
};
const BuffReg<BuffTick_103> kBuffTick103{103, {.attrParam = 0}};

void BuffTick_103::AddTick(const TickObj& obj) {
  dispatchTick();
  SkillActs::Attr(Owner(), Var(0), Var(1));
}
void BuffTick_103::RemoveTick(const TickObj& obj) { SkillActs::Attr(Owner(), Var(0), -Var(1)); }

// Bleed: every blow the carrier takes (not magic, not bleed) makes it bleed for the remaining times.
class BuffTick_104 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_104> kBuffTick104{104, {.reads = TickPayload::Blow}};

void BuffTick_104::Tick(int type, const TickObj& obj) {
  const auto* hit = std::get_if<WorldPtr<Damage>>(&obj);
  if (!hit || !*hit || (*hit)->Effect == DmgConst::Effect_Blood || (*hit)->Type == DmgConst::Type_magic) return;
  auto owner = Owner();
  if (!owner) return;
  UnitHitAction::Create(owner, DmgUtil::GetDmg(owner, -Times(), DmgConst::Type_phy, DmgConst::Effect_Blood, true),
                        nullptr);
  BuffData::Tick(type, obj);
  dispatchTick();
}

// Armour per tick: the carrier gains V0 armour.
class BuffTick_105 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_105> kBuffTick105{105};

void BuffTick_105::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  dispatchTick();
  SkillActs::Attr(Owner(), AttrConst::Def, Var(0));
}

// Soul per card: every card counts down; a card of type V0 gives V1 soul.
class BuffTick_106 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_106> kBuffTick106{106, {.reads = TickPayload::Card}};

void BuffTick_106::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  if (SkillActs::CardType(obj) != Var(0)) return;
  SkillActs::Soul(Var(1));
  dispatchTick();
}

// Strike per card: every card counts down; a card of type V0 hits V1 random revealed monsters for V2.
class BuffTick_107 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};
const BuffReg<BuffTick_107> kBuffTick107{107, {.reads = TickPayload::Card}};

void BuffTick_107::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  if (SkillActs::CardType(obj) != Var(0)) return;
  auto list = SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(1));
  SkillActs::AllHit(list, DmgUtil::GetDmg(Owner(), -Var(2), DmgConst::Type_phy, DmgConst::Effect_Normal, false));
  dispatchTick();
}

}  // namespace

void BuffTicksFamily() {}

}  // namespace pelto
