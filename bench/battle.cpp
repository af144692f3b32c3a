// Layer generation per second, and frames per second of the headless frame
// loop while a monster turn plays (every monster of a full layer attacking).
// Targets: a layer in well under one frame (16 ms); the loop far above 60
// frames a second, so a scripted battle replays much faster than it plays.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerCheck.h"
#include "battle/LayerFlow.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/Errors.h"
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

const char* kShipped = PELTO_SOURCE_DIR "/assets/Config";

bool Setup(benchmark::State& state) {
  if (!std::filesystem::is_directory(kShipped)) {
    state.SkipWithError("no shipped tables");
    return false;
  }
  platform::Log::SetEcho(false);
  platform::Assets::Inst().SetConfigOverride(kShipped);
  GameRoot::OnCreate();
  RandomUtil::Seed(1);
  return true;
}

void BM_LayerGeneration(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  if (!Setup(state)) return;
  int layer = static_cast<int>(state.range(0));
  try {
    LayerCheck::Check(layer, 0, 100);
  } catch (const platform::ContentError& e) {
    state.SkipWithError(e.what());
    return;
  }
  GameData::CreateUser();
  GameData::Player()->CreateRole(GameData::Player()->OpenRoleList.front(), 0, false);
  for (auto _ : state) {
    auto bdata = MakeWorldPtr<BattleData>();
    bdata->BattleLayer = layer;
    BattleMgr::Inst().Bdata = bdata;
    bdata->Build();
    benchmark::DoNotOptimize(bdata->MonList.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["layers/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Step() { platform::FrameClock::Inst().Step(); }

bool Idle() {
  BattleMgr& b = BattleMgr::Inst();
  return !b.ActMgr->playing && b.StepIndex() == StepConst::RoleAct;
}

// Every monster shown and due; the role cannot die.
void ArmMonsterTurn() {
  BattleMgr& b = BattleMgr::Inst();
  b.Role->Attr.SetAttr(AttrConst::HpMax, 1000000, false);
  b.Role->Attr.SetAttr(AttrConst::Hp, 1000000, false);
  for (auto& mon : b.Bdata->MonList) mon->SetCurAct(mon->MaxAct());
  b.PressEndRound();
}

void BM_MonsterTurnFrames(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  if (!Setup(state)) return;
  int layer = static_cast<int>(state.range(0));
  try {
    LayerFlow::StartRun(GameData::Player() ? GameData::Player()->OpenRoleList.front() : 1, 0, false);
  } catch (const platform::ContentError& e) {
    state.SkipWithError(e.what());
    return;
  }
  // Enter the asked layer on a fresh battle.
  BattleMgr::Dipose();
  auto bdata = MakeWorldPtr<BattleData>();
  bdata->BattleLayer = layer;
  BattleMgr::Inst().EnterBattle(bdata);
  for (int i = 0; i < 100000 && !Idle(); ++i) Step();
  for (int i = 0; i < 16; ++i) BattleMgr::Inst().Bdata->OpenGrid(i);
  for (int i = 0; i < 100000 && !Idle(); ++i) Step();
  state.counters["monsters"] = static_cast<double>(BattleMgr::Inst().Bdata->MonList.size());
  ArmMonsterTurn();
  std::int64_t turns = 0;
  for (auto _ : state) {
    Step();
    if (Idle()) {
      state.PauseTiming();
      ArmMonsterTurn();
      ++turns;
      state.ResumeTiming();
    }
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns"] = static_cast<double>(turns);
}

}  // namespace

BENCHMARK(BM_LayerGeneration)->Arg(1)->Arg(15)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonsterTurnFrames)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);
