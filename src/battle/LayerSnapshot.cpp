/*
 * Writes a running battle into the profile as JSON and builds it again from there. Refresh takes a
 * full snapshot while the role's turn is idle and otherwise falls back to the last such point,
 * storing the role as it was then if it has changed since. Continue reads everything into fresh
 * objects first and touches the player and the battle only once the reading has succeeded. A
 * snapshot without a board stands for the layer's entry, and the layer is then generated again
 * from the saved generator state.
 */
#include "battle/LayerSnapshot.h"

#include <algorithm>

#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "abilities/KillSkillData.h"
#include "abilities/SkillData.h"
#include "actions/ActionMgr.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/StepConst.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/ProfileJson.h"
#include "profile/RunRecord.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/UnitConst.h"
#include "units/UnitLinks.h"

namespace pelto {
namespace {
using Json = LayerSnapshot::Json;
using CardList = std::vector<WorldPtr<CardData>>;

// An idle turn of the role: the only point a battle can be taken whole.
bool Idle(const BattleMgr& b) {
  // Queued or playing actions and a picked-up card have no place in the snapshot, so a battle with
  // any of them would come back without them.
  const ActionMgr* acts = b.ActMgr.get();
  return b.Bdata && b.Role && b.Round && b.StepIndex() == StepConst::RoleAct && acts && !acts->playing &&
         !acts->curLineAction && acts->LineActions.empty() && acts->NowActions.empty() &&
         acts->playingNowActions.empty() && !b.Role->Attr.IsDead && !CardFuns::curCard();
}

Json Head() {
  Json j = Json::object();
  j["V"] = LayerSnapshot::kVersion;
  j["Rng"] = RandomUtil::State();
  j["Frame"] = platform::FrameClock::Inst().FrameCount();
  return j;
}

// A point to fall back to: the snapshot and the role as it was there.
Json Point(Json layer, const RoleData& role) { return Json{{"Layer", std::move(layer)}, {"Role", role}}; }

// ---- writing ----

Json Buffs(const BattleUnitData& u) {
  // Null entries are dropped, so the saved list holds only real buffs, in their order.
  Json a = Json::array();
  for (auto& b : u.BuffList)
    if (b) a.push_back(*b);
  return a;
}

Json Skill(const SkillData& s) { return Json{{"Id", s.SkillId}, {"Count", s.TickCount}, {"Removed", s.IsRemove}}; }

// The attack skill is written as null when the monster has none, which ReadMonster takes as
// leaving it unset.
Json Monster(MonsterData& m) {
  Json skills = Json::array();
  for (auto& s : m.SkillList)
    if (s) skills.push_back(Skill(*s));
  return Json{{"Id", m.UnitId},    {"Uid", m.Uid},
              {"Pos", m.PosIndex}, {"Show", m.IsShow},
              {"Attr", m.Attr},    {"Buffs", Buffs(m)},
              {"Skills", skills},  {"Cur", m.CurAct()},
              {"Max", m.MaxAct()}, {"Attack", m.AttackSkill ? Skill(*m.AttackSkill) : Json(nullptr)}};
}

Json Element(const ElementData& e) {
  return Json{{"Id", e.UnitId},   {"Ex", e.ExVar},  {"Uid", e.Uid},     {"Pos", e.PosIndex},
              {"Show", e.IsShow}, {"Used", e.Used}, {"Lock", e.IsLock}, {"Cache", e.Cache}};
}

// A pile's card as its place in the deck, or whole when it is no deck card
// (a skill's copy): the piles share the deck's cards.
Json Pile(const CardList& pile, const CardList& deck) {
  // With a deck of A, B, C, a pile of C, A is written as 2, 0. Cards are matched by pointer, so
  // two equal cards in the deck keep their own places.
  Json a = Json::array();
  for (auto& c : pile) {
    auto it = std::find(deck.begin(), deck.end(), c);
    if (it != deck.end()) a.push_back(it - deck.begin());
    else if (c) a.push_back(*c);
  }
  return a;
}

Json Board(BattleMgr& b) {
  BattleData& d = *b.Bdata;
  RoleExData& ex = *b.Role->Exdata;
  Json mons = Json::array(), eles = Json::array(), ready = Json::array(), counts = Json::array();
  for (auto& m : d.MonList) mons.push_back(Monster(*m));
  for (auto& e : d.EleList) eles.push_back(Element(*e));
  // Ready monsters are written by Uid, so that reading finds the very objects on the board instead
  // of making copies.
  for (auto& m : b.Round->UnActList) ready.push_back(m->Uid);
  for (auto& t : ex.TreasureList) {
    auto s = t ? t->TSkill() : nullptr;
    // A treasure without a skill still writes 0, which keeps each count at its treasure's place in
    // TreasureList.
    counts.push_back(s ? s->TickCount : 0);
  }
  Json kill = nullptr;
  if (ex.KillSkill)
    kill = Json{{"Id", ex.KillSkill->SkillId}, {"Buff", ex.KillSkill->buffUid}, {"Count", ex.KillSkill->TickCount()}};
  return Json{{"Layer", d.BattleLayer},
              {"Level", d.BattleLevel},
              {"Close", d.CloseList},
              {"Lock", d.LockList},
              {"Reward", d.rewardGold},
              {"MapSkill", d.MapSkillId},
              {"Mons", mons},
              {"Eles", eles},
              {"Round", b.Round->CurRound},
              {"Ready", ready},
              {"EndHp", b.Round->EndHpNum()},
              {"EndBtn", b.EndBtnEnabled()},
              {"Used", Pile(ex.UsedCardList, ex.AllCardList)},
              {"UnUse", Pile(ex.UnUseCardList, ex.AllCardList)},
              {"Hand", Pile(ex.HandCardList, ex.AllCardList)},
              {"Kill", kill},
              {"TreasureCounts", counts}};
}

// ---- reading (every reader throws on a bad member: a save may have been edited) ----

[[noreturn]] void Bad(const std::string& what) { throw std::runtime_error(what); }

// The position later indexes a table of 16 cells, so anything outside 0 to 15 is refused at once.
int Cell(const Json& j) {
  int cell = j.get<int>();
  if (cell < 0 || cell > 15) Bad("cell " + std::to_string(cell) + " is off the grid");
  return cell;
}

std::vector<int> Cells(const Json& j) {
  std::vector<int> out;
  for (auto& c : j) out.push_back(Cell(c));
  return out;
}

// Makes the buff object anew from its id, then copies the saved values over it. The owner's Uid is
// taken from the unit, not from the save, so the unit's Uid must be set beforehand.
WorldPtr<BuffData> LiveBuff(const BuffData& saved, const BattleUnitData& owner) {
  auto live = BuffCreater::Inst().CreateBuff(saved.BuffId);
  if (!live) Bad("buff " + std::to_string(saved.BuffId) + " has no behaviour");
  live->BuffId = saved.BuffId;
  live->BuffVars = saved.BuffVars;
  live->AllLong = saved.AllLong;
  live->owUid = owner.Uid;
  live->BuffUid = saved.BuffUid;
  live->SetTimes(saved.Times());
  return live;
}

void ReadBuffs(const Json& list, BattleUnitData& unit) {
  // Buffs the unit already has are replaced, not added to.
  unit.BuffList.clear();
  for (auto& j : list) unit.BuffList.push_back(LiveBuff(j.get<BuffData>(), unit));
}

WorldPtr<SkillData> ReadSkill(const Json& j, const WorldPtr<MonsterData>& mon) {
  auto s = UnitLinks::MakeSkill(j.at("Id").get<int>(), mon, 3, mon->UnitId);
  if (!s) Bad("monster skill " + std::to_string(j.at("Id").get<int>()) + " cannot be made");
  // The skill is made fresh from its id, so its progress has to be written over it afterwards.
  s->TickCount = j.at("Count").get<int>();
  s->IsRemove = j.at("Removed").get<bool>();
  return s;
}

WorldPtr<MonsterData> ReadMonster(const Json& j) {
  auto m = MakeWorldPtr<MonsterData>();
  m->Init();
  m->UnitId = j.at("Id").get<int>();
  m->UnitType = UnitConst::Type_Mon;
  // Id and Uid are set before the buffs and skills are read: LiveBuff copies the Uid and ReadSkill
  // passes the UnitId on.
  m->Uid = j.at("Uid").get<std::string>();
  if (!m->Temp()) Bad("monster " + std::to_string(m->UnitId) + " is not in the monster table");
  m->BaseUnitData::SetPos(Cell(j.at("Pos")));  // placed as saved, without the placement's effects
  m->IsShow = j.at("Show").get<bool>();
  j.at("Attr").get_to(m->Attr);
  m->RestoreActs(j.at("Cur").get<int>(), j.at("Max").get<int>());
  ReadBuffs(j.at("Buffs"), *m);
  for (auto& s : j.at("Skills")) m->SkillList.push_back(ReadSkill(s, m));
  if (!j.at("Attack").is_null()) m->AttackSkill = ReadSkill(j.at("Attack"), m);
  return m;
}

WorldPtr<ElementData> ReadElement(const Json& j) {
  auto e = MakeWorldPtr<ElementData>();
  e->UnitId = j.at("Id").get<int>();
  e->UnitType = UnitConst::Type_Ele;
  e->ExVar = j.at("Ex").get<int>();
  e->Uid = j.at("Uid").get<std::string>();
  if (!e->Temp()) Bad("element " + std::to_string(e->UnitId) + " is not in the element table");
  // Calling the base SetPos by name bypasses an override, as for the monsters.
  e->BaseUnitData::SetPos(Cell(j.at("Pos")));
  e->IsShow = j.at("Show").get<bool>();
  e->Used = j.at("Used").get<bool>();
  e->IsLock = j.at("Lock").get<bool>();
  e->Cache = j.at("Cache").get<std::string>();
  return e;
}

CardList ReadPile(const Json& list, const CardList& deck) {
  CardList pile;
  for (auto& j : list) {
    // An object is a card of its own and is built new; a number is a place in the deck and shares
    // the deck's card.
    if (j.is_object()) {
      auto c = MakeWorldPtr<CardData>();
      j.get_to(*c);
      if (!c->Temp()) Bad("card " + std::to_string(c->CardId) + " is not in the card table");
      pile.push_back(c);
      continue;
    }
    size_t i = j.get<size_t>();
    // A deck of 10 cards takes 0 to 9; place 10 is refused.
    if (i >= deck.size()) Bad("a pile names card " + std::to_string(i) + " of a smaller deck");
    pile.push_back(deck[i]);
  }
  return pile;
}

// A Uid that matches nothing throws, so the ready list never gets a null entry.
WorldPtr<MonsterData> ByUid(const std::vector<WorldPtr<MonsterData>>& list, const std::string& uid) {
  for (auto& m : list)
    if (m->Uid == uid) return m;
  Bad("a ready monster " + uid + " is not on the board");
}

// The whole battle, read before anything of the world changes.
struct ReadBattle {
  WorldPtr<BattleData> data = MakeWorldPtr<BattleData>();
  WorldPtr<BattleRound> round = MakeWorldPtr<BattleRound>();
  CardList used, unuse, hand;
  WorldPtr<KillSkillData> kill;
  std::vector<int> treasureCounts;
  bool endBtn = false;

  // Reads in order of dependence: monsters come before the ready list that names them. The role
  // passed in must be the one the battle will resume with, since the piles point at its deck's
  // cards. A throw leaves the world as it was, because only this object has been filled.
  ReadBattle(const Json& j, const RoleData& role) {
    BattleData& d = *data;
    d.BattleLayer = j.at("Layer").get<int>();
    d.BattleLevel = j.at("Level").get<int>();
    d.CloseList = Cells(j.at("Close"));
    d.LockList = Cells(j.at("Lock"));
    d.rewardGold = j.at("Reward").get<int>();
    d.MapSkillId = j.at("MapSkill").get<int>();
    for (auto& m : j.at("Mons")) d.MonList.push_back(ReadMonster(m));
    for (auto& e : j.at("Eles")) d.EleList.push_back(ReadElement(e));
    // One table serves both lists, so an element and a monster on the same cell clash just as two
    // monsters do.
    std::vector<bool> taken(16, false);
    auto place = [&](const BaseUnitData& u) {
      if (taken[u.PosIndex]) Bad("two units on cell " + std::to_string(u.PosIndex));
      taken[u.PosIndex] = true;
    };
    for (auto& m : d.MonList) place(*m);
    for (auto& e : d.EleList) place(*e);
    round->CurRound = j.at("Round").get<int>();
    for (auto& uid : j.at("Ready")) round->UnActList.push_back(ByUid(d.MonList, uid.get<std::string>()));
    round->RestoreEndHpNum(j.at("EndHp").get<int>());
    endBtn = j.at("EndBtn").get<bool>();
    const CardList& deck = role.Exdata->AllCardList;
    used = ReadPile(j.at("Used"), deck);
    unuse = ReadPile(j.at("UnUse"), deck);
    hand = ReadPile(j.at("Hand"), deck);
    const Json& k = j.at("Kill");
    if (!k.is_null()) {
      kill = MakeWorldPtr<KillSkillData>(k.at("Id").get<int>());
      kill->buffUid = k.at("Buff").get<std::string>();
      kill->RestoreTickCount(k.at("Count").get<int>());
    }
    j.at("TreasureCounts").get_to(treasureCounts);
  }

  // The battle goes on from the saved turn.
  void Resume(const WorldPtr<RoleData>& role) {
    // The piles and the kill skill are in place before ResumeBattle takes over the layer and the
    // round.
    RoleExData& ex = *role->Exdata;
    ex.UsedCardList = used;
    ex.UnUseCardList = unuse;
    ex.HandCardList = hand;
    ex.KillSkill = kill;
    BattleMgr::Inst().ResumeBattle(data, round, endBtn);
    // Written after ResumeBattle, so these counts are the ones that stand. The loop stops at the
    // shorter list, leaving further treasures with the count they have.
    for (size_t i = 0; i < ex.TreasureList.size() && i < treasureCounts.size(); ++i)
      if (auto s = ex.TreasureList[i] ? ex.TreasureList[i]->TSkill() : nullptr) s->TickCount = treasureCounts[i];
  }
};

WorldPtr<RoleData> ReadRole(const Json& j) {
  auto role = MakeWorldPtr<RoleData>();
  j.get_to(*role);
  // A role without run state has no deck for the piles to refer to, so it is refused here.
  if (!role->Exdata) Bad("the role has no run state");
  LayerSnapshot::LiveBuffs(*role);
  return role;
}
}  // namespace

// Leaves out the board, which tells Continue to generate the layer instead of restoring it.
Json LayerSnapshot::Entry(const RoleData& role) { return Point(Head(), role); }

void LayerSnapshot::Refresh(PlayerInfo& player) {
  if (!BattleMgr::Exists()) return;
  BattleMgr& b = BattleMgr::Inst();
  // The battle must belong to this player's present role; otherwise the stored layer is left
  // untouched.
  if (!b.Role || b.Role != player.Role || !b.Role->Exdata) return;
  if (Idle(b)) {
    Json snap = Head();
    snap["Board"] = Board(b);
    // The point takes a copy of snap before the next line moves it away. The live role matches the
    // snapshot at this moment, so LayerRole is cleared.
    b.ResumePoint = Point(snap, *b.Role);
    player.Layer = std::move(snap);
    player.LayerRole = nullptr;
    return;
  }
  // Before the first idle turn there may be no point to fall back to, and player.Layer stays as it
  // is.
  if (b.ResumePoint.is_null()) return;
  player.Layer = b.ResumePoint.at("Layer");
  const Json& role = b.ResumePoint.at("Role");
  // The older role is stored only if it differs from the live one; null tells Continue to use
  // player.Role.
  player.LayerRole = role == Json(*b.Role) ? Json(nullptr) : role;
}

bool LayerSnapshot::Continue(PlayerInfo& player) {
  // Held by value, so it stays the same for the new resume point below whatever happens to
  // player.Layer in between.
  const Json snap = player.Layer;
  if (!snap.is_object() || !player.Role) return false;
  try {
    if (snap.at("V").get<int>() != kVersion) Bad("version " + snap.at("V").dump());
    std::string rng = snap.at("Rng").get<std::string>();
    // Saved in this process while the battle was not whole, the live role has gone on past the point.
    auto role = player.LayerRole.is_null() ? player.Role : ReadRole(player.LayerRole);
    std::optional<ReadBattle> battle;
    if (snap.contains("Board")) battle.emplace(snap.at("Board"), *role);
    // Tested while player.Role is still the old one, so a bad state throws before the player
    // changes. The call also sets the generator, which the branch without a board relies on to
    // generate the layer from the saved state.
    if (!RandomUtil::SetState(rng)) Bad("Rng is no generator state");
    player.Role = role;
    player.LayerRole = nullptr;
    // True when the snapshot has no board and the layer is about to be generated.
    RunRecorder::Resumed(!battle);
    if (battle) {
      battle->Resume(role);
      // Sets the fallback point at once, so a save made before the next idle turn still has one.
      BattleMgr::Inst().ResumePoint = Point(snap, *role);
    } else {
      auto bdata = MakeWorldPtr<BattleData>();
      bdata->Create(role->GameLayer, role->GameLevel);
      BattleMgr::Inst().EnterBattle(bdata);
    }
    // The generator goes on where the snapshot left it.
    if (battle) RandomUtil::SetState(rng);
    return true;
  } catch (const std::exception& e) {
    // Every failed read ends here as a logged message and false; no exception derived from
    // std::exception leaves this method.
    platform::Log::Error(std::string("the saved layer cannot be resumed, it starts anew: ") + e.what());
    return false;
  }
}

void LayerSnapshot::LiveBuffs(BattleUnitData& unit) {
  std::vector<WorldPtr<BuffData>> saved;
  // The swap empties the unit's list, which is then refilled in the same order without null
  // entries. A buff that cannot be made throws midway and leaves only the ones before it.
  saved.swap(unit.BuffList);
  for (auto& b : saved)
    if (b) unit.BuffList.push_back(LiveBuff(*b, unit));
}

}  // namespace pelto
