// The cost of one card play on a full board, its queued actions played to the
// end: fifteen revealed monsters that each react to the card, four treasures
// and a card buff on the role, an area card hitting every monster.
#include <benchmark/benchmark.h>

#include <memory>

#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/Assets.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace {
using namespace pelto;

const char* kTables = PELTO_SOURCE_DIR "/tests/fixtures/abilities-basic";

void BuildBoard() {
  platform::Log::SetEcho(false);
  platform::Assets::Inst().SetConfigOverride(kTables);
  AppMain::Inst().StartUp();
  RandomUtil::Seed(3);
  GameData::CreateUser();
  GameData::Player()->CreateRole(1, 0, false);
  auto role = GameData::Player()->Role;
  auto& mgr = BattleMgr::Inst();
  mgr.Bdata = MakeWorldPtr<BattleData>();
  mgr.Bdata->Create(1, 0);
  mgr.Round = MakeWorldPtr<BattleRound>();
  mgr.ActMgr = MakeWorldPtr<ActionMgr>();
  mgr.ActMgr->Init();
  mgr.Role = role;
  for (int cell = 0; cell < 15; ++cell) {
    auto m = MakeWorldPtr<MonsterData>();
    m->Create(1, 1);
    m->SetPos(cell);
    m->Attr.SetAttr(AttrConst::Hp, 1 << 30, false);
    for (int skillId : {5190, 5200}) {  // act + 2 per attack card, attack + 1 every 2nd card
      auto s = SkillCreater::Inst().CreateSkill(skillId, false);
      s->Init(m, 3, 1, false);
      m->AddSkill(s);
    }
    mgr.Bdata->MonList.push_back(m);
  }
  for (int id : {3, 5, 7, 9}) RoleExUtils::AddTreasure(TreasureData::CreateById(id));
  BuffCreater::Inst().CreateBuff(12)->AddBuff(role, 999, {1, 3, 1});
}

void Settle() {
  auto mgr = BattleMgr::Inst().ActMgr;
  while (mgr->playing) platform::FrameClock::Inst().Step();
}

void BM_CardPlayFullBoard(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  BuildBoard();
  Settle();
  RoleExData& ex = *GameData::Player()->Role->Exdata;
  long frames = 0;
  for (auto _ : state) {
    auto card = CardData::CreateById(115);  // 4 on every revealed monster
    ex.HandCardList.push_back(card);
    auto before = platform::FrameClock::Inst().FrameCount();
    card->ActiveTick(5);
    Settle();
    frames += platform::FrameClock::Inst().FrameCount() - before;
    ex.UsedCardList.clear();
  }
  state.counters["frames/play"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardPlayFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
