// The abilities' members of the state line: buff parameters, the kill skill's
// cards left, treasure counters, lent equipment, the pending card choice and
// the picked-up card's cells.
#include "Driver.h"

#include "abilities/BuffData.h"
#include "abilities/KillSkillData.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/ScreenRecorder.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/CardShowPanel.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto::headless {
namespace {

// Adds each buff's parameters and uid to the entries the battle's part wrote.
void BuffDetails(Json& list, const BattleUnitData& unit) {
  if (!list.is_array() || list.size() != unit.BuffList.size()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]["vars"] = unit.BuffList[i]->BuffVars;
    list[i]["uid"] = unit.BuffList[i]->BuffUid;
  }
}

Json ChoiceOf(const std::string& msg, const CardChoice::CardList& list, int num) {
  Json cards = Json::array();
  for (auto& card : list) cards.push_back(card->CardId);
  return Json{{"msg", msg}, {"cards", cards}, {"num", num}};
}

// The pick on the card-show screen, or one waiting in the recorder.
Json Choice() {
  if (const CardShowPanel* panel = Driver::CardPicker())
    return ChoiceOf(panel->Message(), panel->Cards(), panel->ShowNum());
  ScreenRecorder* screens = Driver::Recorder();
  const CardChoice* c = screens ? screens->PendingChoice() : nullptr;
  return c ? ChoiceOf(c->msg, c->cards, c->num) : Json(nullptr);
}

void Fill(Json& j) {
  auto& player = GameData::Player();
  RoleData* role = player ? player->Role.get() : nullptr;
  RoleExData* ex = role ? role->Exdata.get() : nullptr;
  if (role && j["role"].is_object()) {
    BuffDetails(j["role"]["buffs"], *role);
    j["role"]["killcount"] = ex && ex->KillSkill ? Json(ex->KillSkill->TickCount()) : Json(nullptr);
  }
  Json counts = Json::array();
  if (ex)
    for (auto& t : ex->TreasureList) counts.push_back(t->GetTickCount());
  j["treasurecounts"] = ex ? counts : Json(nullptr);

  BattleData* layer = BattleMgr::Exists() && BattleMgr::Inst().Bdata ? BattleMgr::Inst().Bdata.get() : nullptr;
  if (layer && j["monsters"].is_array() && j["monsters"].size() == layer->MonList.size())
    for (size_t i = 0; i < layer->MonList.size(); ++i) BuffDetails(j["monsters"][i]["buffs"], *layer->MonList[i]);
  if (layer && j["elements"].is_array() && j["elements"].size() == layer->EleList.size())
    for (size_t i = 0; i < layer->EleList.size(); ++i) {
      const ElementData& e = *layer->EleList[i];
      j["elements"][i]["lent"] = !e.Cache.empty() && role && role->GetBuffByUid(e.Cache) != nullptr;
    }
  j["choice"] = Choice();
  j["cardrange"] = CardFuns::CardRange() ? Json(*CardFuns::CardRange()) : Json(nullptr);
}

Registrar reg([](Registry& r) { r.AddState(200, Fill); });

}  // namespace
}  // namespace pelto::headless
