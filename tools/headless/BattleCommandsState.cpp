// The battle's members of the state line, and `deck` (the run's cards in
// full: id, upgraded, act cost).
#include "Driver.h"
#include "platform/WorldPtr.h"

#include <algorithm>

#include "abilities/BuffData.h"
#include "abilities/KillSkillData.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "items/CardData.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ViewManager.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto::headless {
namespace {
// Null when no battle exists, so callers can test one pointer and never reach for the instance
// when there is none.
BattleMgr* Battle() { return BattleMgr::Exists() ? &BattleMgr::Inst() : nullptr; }

// Null both when there is no battle and when the battle has no data yet, so one test in Fill
// covers the two cases.
BattleData* Layer() {
  BattleMgr* b = Battle();
  return b ? b->Bdata.get() : nullptr;
}

// Role and Monster both pass their unit here. Buffs come out in list order, and one held twice
// gives two entries.
Json Buffs(const BattleUnitData& unit) {
  Json list = Json::array();
  for (auto& buff : unit.BuffList) list.push_back(Json{{"id", buff->BuffId}, {"times", buff->Times()}});
  return list;
}

Json Attrs(const AttrData& attr) {
  // Numeric order of the keys, not the map's text order.
  std::vector<std::pair<int, int>> kv;
  // As text "10" sorts before "2"; as numbers 2 comes first. A key that is not a number makes
  // std::stoi throw.
  for (auto& [k, v] : attr.AttrMap.Items()) kv.emplace_back(std::stoi(k), v);
  std::sort(kv.begin(), kv.end());
  Json j = Json::object();
  // Json is the ordered variety and keeps members as inserted, so the sorted order survives into
  // the printed line.
  for (auto& [k, v] : kv) j[std::to_string(k)] = v;
  return j;
}

// Ids in pile order with repeats kept, so two copies of a card show as two entries.
Json Cards(const std::vector<WorldPtr<CardData>>& pile) {
  Json list = Json::array();
  for (auto& c : pile) list.push_back(c->CardId);
  return list;
}

// Takes its own copy, so sorting leaves the layer's list as the game had it. Cells 5, 2, 5 come
// out as 2, 5.
Json Sorted(std::vector<int> cells) {
  std::sort(cells.begin(), cells.end());
  // std::unique drops only neighbouring repeats, which is why the sort has to come first.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

Json Role(RoleData& role) {
  AttrData& a = role.Attr;
  Json j{{"id", role.UnitId},
         {"uid", role.Uid},
         {"hp", a.GetAttr(AttrConst::Hp)},
         {"hpmax", a.GetAttr(AttrConst::HpMax)},
         {"atk", a.GetAttr(AttrConst::Atk)},
         {"def", a.GetAttr(AttrConst::Def)},
         {"dead", a.IsDead},
         {"attrs", Attrs(a)},
         {"buffs", Buffs(role)}};
  // Without Exdata these members are left out altogether, not set to null, so a reader must test
  // for their presence.
  if (RoleExData* ex = role.Exdata.get()) {
    j["gold"] = ex->Gold();
    j["soul"] = ex->Soul();
    j["soulmax"] = ex->SoulMax();
    j["score"] = ex->Score();
    j["nextkill"] = ex->NextKillId();
    // Here null means the extra data exists but holds no kill skill.
    j["killskill"] = ex->KillSkill ? Json(ex->KillSkill->SkillId) : Json(nullptr);
    j["reborn"] = ex->RebornCount;
    j["shoprate"] = ex->ShopRate;
    j["endhp"] = ex->EndHpNum;
  }
  return j;
}

// Hidden and dead monsters are not filtered out; "shown" and "dead" tell them apart.
Json Monster(MonsterData& m) {
  AttrData& a = m.Attr;
  return Json{{"uid", m.Uid},
              {"id", m.UnitId},
              {"cell", m.PosIndex},
              {"shown", m.IsShow},
              {"hp", a.GetAttr(AttrConst::Hp)},
              {"hpmax", a.GetAttr(AttrConst::HpMax)},
              {"atk", a.GetAttr(AttrConst::Atk)},
              {"def", a.GetAttr(AttrConst::Def)},
              {"act", m.CurAct()},
              {"maxact", m.MaxAct()},
              {"dead", a.IsDead},
              {"buffs", Buffs(m)}};
}

Json Element(ElementData& e) {
  return Json{{"uid", e.Uid},   {"id", e.UnitId},     {"cell", e.PosIndex}, {"shown", e.IsShow},
              {"used", e.Used}, {"locked", e.IsLock}, {"exvar", e.ExVar}};
}

// Sets the same top-level members whether or not a battle runs, so a reader can rely on the keys.
// Null mostly means the owner is absent, while an empty array means it is there with nothing in
// it.
void Fill(Json& j) {
  auto* views = AppMain::Inst().ViewMgr();
  j["screen"] = views ? Json(views->ShownViews()) : Json::array();
  BattleMgr* b = Battle();
  BattleData* layer = Layer();
  j["step"] = b && b->BStep ? Json(b->StepIndex()) : Json(nullptr);
  j["round"] = b && b->Round ? Json(b->Round->CurRound) : Json(nullptr);
  // Plain false, not null, when there is no battle or no action manager.
  j["playing"] = b && b->ActMgr && b->ActMgr->playing;
  j["layer"] = layer ? Json(layer->BattleLayer) : Json(nullptr);
  j["level"] = layer ? Json(layer->BattleLevel) : Json(nullptr);
  j["mapskill"] = layer ? Json(layer->MapSkillId) : Json(nullptr);
  auto& player = GameData::Player();
  j["money"] = player ? Json(player->Money()) : Json(nullptr);
  RoleData* role = player ? player->Role.get() : nullptr;
  j["role"] = role ? Role(*role) : Json(nullptr);
  // The card piles hang on the role, not on the battle, so they can be filled while the layer's
  // members are null.
  RoleExData* ex = role ? role->Exdata.get() : nullptr;
  j["hand"] = ex ? Cards(ex->HandCardList) : Json(nullptr);
  // Draw and discard piles give only their sizes; the hand and the deck list their ids.
  j["draw"] = ex ? Json(ex->UnUseCardList.size()) : Json(nullptr);
  j["discard"] = ex ? Json(ex->UsedCardList.size()) : Json(nullptr);
  j["deck"] = ex ? Cards(ex->AllCardList) : Json(nullptr);
  Json treasures = Json::array();
  if (ex)
    for (auto& t : ex->TreasureList) treasures.push_back(t->TreasureId);
  j["treasures"] = ex ? treasures : Json(nullptr);
  j["closed"] = layer ? Sorted(layer->CloseList) : Json(nullptr);
  j["locked"] = layer ? Sorted(layer->LockList) : Json(nullptr);
  Json mons = Json::array(), eles = Json::array();
  if (layer) {
    for (auto& m : layer->MonList) mons.push_back(Monster(*m));
    for (auto& e : layer->EleList) eles.push_back(Element(*e));
  }
  j["monsters"] = layer ? mons : Json(nullptr);
  j["elements"] = layer ? eles : Json(nullptr);
}

// `deck`: {"deck":[{"id":1101,"lvup":true,"act":1}, ...]}, the run's whole
// collection in order.
void Deck(Driver& d, const Args&) {
  auto& player = GameData::Player();
  RoleData* role = player ? player->Role.get() : nullptr;
  // The throw reaches RunLine, which prints the error and ends the script with status 1.
  if (!role || !role->Exdata) throw CommandError("deck: no run in progress");
  Json list = Json::array();
  for (auto& c : role->Exdata->AllCardList)
    list.push_back(Json{{"id", c->CardId}, {"lvup", c->IsLvUp}, {"act", c->ActNum()}});
  d.Print(Json{{"deck", list}});
}

// Runs during static initialization, before any script line. Order 100 puts these members after
// the profile's (80) and the ad's (85) and before the screen's "view" (300).
Registrar reg([](Registry& r) {
  r.AddState(100, Fill);
  r.AddCommand("deck", {Deck, true});
});

}  // namespace
}  // namespace pelto::headless
