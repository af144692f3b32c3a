/*
 * Carries a run from its start to the reward of each won layer. StartRun makes the role, records
 * the run and enters layer 1; Win closes a layer and asks for either the game end or the reward
 * screen. Both draw from the game's shared generator, so the order of the draws decides what a
 * seeded run gets.
 */
#include "battle/LayerFlow.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "config/BattleTemp.h"
#include "config/GameTemp.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunRecord.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
constexpr int kCardOffer = 3;
constexpr int kTreasureSource = 1;  // a layer's reward
}  // namespace

void LayerFlow::StartRun(int roleId, int level, bool bonus, int seed) {
  Outlets::Analytics().SelectRole(roleId);
  if (!GameData::Player()) GameData::CreateUser();
  // Seeding comes before the role and the layer are made, so their draws follow from the seed.
  if (seed >= 0) RandomUtil::Seed(static_cast<std::uint64_t>(seed));
  GameData::Player()->CreateRole(roleId, level, bonus);
  if (auto& role = GameData::Player()->Role; role && role->Exdata) role->Exdata->Seed = seed < 0 ? kNoSeed : seed;
  RunRecorder::Begin(roleId, level, bonus, seed);
  auto bdata = MakeWorldPtr<BattleData>();
  bdata->Create(1, level);
  BattleMgr::Inst().EnterBattle(bdata);
}

int LayerFlow::FreshSeed() { return RandomUtil::RandomMax(0, std::numeric_limits<int>::max()); }

void LayerFlow::Win() {
  BattleMgr& b = BattleMgr::Inst();
  WorldPtr<BattleData> bdata = b.Bdata;
  WorldPtr<RoleData> role = b.Role;
  // Without a layer, a role or its run state a win does nothing at all.
  if (!bdata || !role || !role->Exdata) return;
  int layer = bdata->BattleLayer;
  int level = bdata->BattleLevel;

  RoleExUtils::RemoveAllHandCards(true);
  // The last layer ends here, with the hand already discarded but no rebirth and no offer.
  if (layer == GameTemp::Inst().maxlayer) {
    Outlets::Analytics().FinishLevel(level, role->UnitId);
    Screens::Request(screen::GameEnd{});
    return;
  }
  if (layer % 10 == 0) role->Exdata->RebornCount += 1;

  LayerEndOffer offer;
  offer.cards.reserve(kCardOffer);
  // Each draw is handed the cards offered so far.
  for (int i = 0; i < kCardOffer; ++i) offer.cards.push_back(RoleExUtils::RandomCardByLevel(-1, &offer.cards));
  const BattleTemp* t = bdata->Temp();
  if (t) offer.treasures.reserve(std::max(0, t->treacount));
  for (int i = 0; t && i < t->treacount; ++i) {
    int id = RoleExUtils::GetRandomTreasure(layer, &offer.treasures, kTreasureSource);
    // An id of -1 adds nothing, so the offer can hold fewer treasures than treacount.
    if (id != -1) offer.treasures.push_back(id);
  }
  Outlets::Analytics().SucBattle(level, layer);
  Screens::Request(screen::LayerEnd{offer});
}

}  // namespace pelto
