// Saving (JSON, gzip, temporary file, fsyncs, backup link, rename, folder
// sync) and loading (read, gunzip, parse, setters) of a late-run profile:
// layer 28, a deck of 40 cards, 12 treasures, records for every role.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppMain.h"
#include "app/Util.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerUtil.h"
#include "profile/SaveManager.h"
#include "profile/UserInfo.h"
#include "units/RoleData.h"

namespace {
using namespace pelto;

void LateRunProfile() {
  static std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pelto-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
  }();
  platform::DataFolder::Set(dir);
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(false);
  AppMain::Inst().StartUp();
  GameData::CreateUser();
  auto& p = *GameData::Player();
  p.CreateRole(1, 2, true);
  auto& ex = *p.Role->Exdata;
  auto& cards = AppMain::Inst().ConfigMgr()->CardConfig.Values();
  auto& treasures = AppMain::Inst().ConfigMgr()->TreasureConfig.Values();
  for (size_t i = 0; ex.AllCardList.size() < 40; ++i) {
    auto c = CardData::CreateById(cards[i % cards.size()].id);
    c->IsLvUp = i % 3 == 0;
    ex.AllCardList.push_back(c);
  }
  for (size_t i = 0; ex.TreasureList.size() < 12 && i < treasures.size(); ++i)
    ex.TreasureList.push_back(TreasureData::CreateById(treasures[i].id));
  for (int role = 1; role <= 4; ++role)
    for (int level = 0; level < 3; ++level) PlayerUtil::ChangeRoleLevelInfo(role, level, 20 + role + level);
  p.Role->GameLayer = 28;
  ex.AnaData->MaxLayer = 28;
  ex.AnaData->MonKills = {140, 41, 5};
  ex.SetGold(1234);
  ex.SetScore(98765);
  p.SetMoney(4321);
  p.CardLvUpList = {1101, 1102, 1103, 1104, 1105, 1106};
}

void BM_SaveUser(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  LateRunProfile();
  auto* save = AppMain::Inst().SaveMgr();
  for (auto _ : state)
    if (!save->SaveUser()) state.SkipWithError("save failed");
  state.counters["bytes_json"] = static_cast<double>(GameData::User()->SaveJson().size());
}
BENCHMARK(BM_SaveUser)->Unit(benchmark::kMillisecond);

// The part of a save before the disk: the JSON text and its gzip member.
void BM_SaveBytes(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  LateRunProfile();
  for (auto _ : state) {
    std::string text = GameData::User()->SaveJson();
    benchmark::DoNotOptimize(Util::CompressBytes(Bytes(text.begin(), text.end())));
  }
}
BENCHMARK(BM_SaveBytes)->Unit(benchmark::kMicrosecond);

void BM_LoaderUser(benchmark::State& state) {
  GameWorld world;  // the run's state goes with it
  GameWorld::Scope use(world);
  LateRunProfile();
  AppMain::Inst().SaveMgr()->SaveUser();
  for (auto _ : state) {
    GameData::LoaderUser();
    if (!GameData::Player()->Role) state.SkipWithError("the run did not load");
  }
}
BENCHMARK(BM_LoaderUser)->Unit(benchmark::kMillisecond);

}  // namespace
