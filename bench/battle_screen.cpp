// A frame of the battle screen while the monsters attack, with a full hand:
// the game's own frame update (timeline, tweens, transitions, effects) plus
// the software draw at 540 x 960. Real tables, real packages, real pictures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "actions/ManyUnitHitAction.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleUtil.h"
#include "battle/LayerFlow.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/WorldPtr.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GRoot.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/presentation/HudPool.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/screens/ViewManager.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace {
using namespace pelto;

void Frames(int n) {
  for (int i = 0; i < n; ++i) platform::FrameClock::Inst().Step();
}

// Every monster ready, the role healed, the round ended: the monsters attack.
void ArmAttack() {
  auto& battle = BattleMgr::Inst();
  for (auto& mon : battle.Bdata->MonList) mon->SetCurAct(mon->MaxAct());
  auto role = GameData::Player()->Role;
  role->Attr.SetAttr(AttrConst::Hp, role->Attr.GetAttr(AttrConst::HpMax), false);
  battle.PressEndRound();
}

void FillHand() {
  GameData::Player()->Role->Exdata->IsMustRemoveCard = 1;  // the hand stays through the round's end
  for (int i = 0; i < 10; ++i) RoleExUtils::AddHandCard(CardData::CreateById(1101));
}

// The game started headless in a data folder of its own, a run of role 1 on
// layer 1 with every cell opened.
void OpenWholeBoard(const char* folder) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::sdl::SdlImage::InstallDecoder();
  auto data = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(data);
  platform::DataFolder::Set(data.string());
  RandomUtil::Seed(5);
  GameRoot::OnCreate();
  AppMain::Inst().ViewMgr()->DisposeView("Main");
  LayerFlow::StartRun(1, 0, false);
  Frames(240);
  for (int cell = 0; cell < 16; ++cell) {
    BattleMgr::Inst().ClickGrid(cell);
    Frames(90);
  }
}

void BM_BattleScreenDuringMonsterAttack(benchmark::State& state) {
  OpenWholeBoard("pelto-bench-battle");
  FillHand();
  Frames(30);

  platform::sdl::FontLibrary fonts;
  platform::sdl::OffscreenTarget target(540, 960);
  platform::sdl::Painter painter(target.Renderer());
  platform::sdl::TreeDrawer drawer(painter, fonts);
  auto lb = platform::sdl::Letterbox::Fit(540, 960);
  drawer.DrawFrame(ui::GRoot::Inst(), lb);  // the first frame fills the caches
  ArmAttack();
  int frame = 0;
  int attacking = 0;
  for (auto _ : state) {
    platform::FrameClock::Inst().Step();
    attacking += BattleMgr::Inst().StepIndex() != 3 ? 1 : 0;  // outside the role's turn
    drawer.DrawFrame(ui::GRoot::Inst(), lb);
    if (++frame % 150 == 0) {  // the attacks have played out: arm the next round
      FillHand();
      ArmAttack();
    }
  }
  state.counters["attack_frames"] = static_cast<double>(attacking) / frame;
  state.counters["monsters"] = static_cast<double>(BattleMgr::Inst().Bdata->MonList.size());
  state.counters["hand"] = static_cast<double>(GameData::Player()->Role->Exdata->HandCardList.size());
}
BENCHMARK(BM_BattleScreenDuringMonsterAttack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Monsters on the free open cells until there are `count`, all shown and
// too tough to die.
void FillWithMonsters(size_t count) {
  auto& bdata = *BattleMgr::Inst().Bdata;
  std::vector<int> free = BattleUtil::GetOpenAndIsNullGrids();
  int from = bdata.MonList.front()->UnitId;
  for (size_t i = 0; bdata.MonList.size() < count && i < free.size(); ++i) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(from, 1);
    mon->SetPos(free[i]);
    bdata.AddMonster(mon);
  }
  for (auto& mon : bdata.MonList) {
    mon->Show();
    mon->Attr.SetAttr(AttrConst::HpMax, 1000000, false);
    mon->Attr.SetAttr(AttrConst::Hp, 1000000, false);
  }
  EventCenter::Inst().DispatchEvent(EventNames::UpdateGridOpen);
}

// A frame of the battle screen while a hit on every one of 8 monsters plays,
// one every `range(0)` frames, so several waves of numbers and flashes are on
// screen at once (a number floats 0.85 s): the game's frame update plus the
// software draw at 540 x 960. Argument 0: the same board with no hits.
void BM_BattleFrameDuringManyTargetHit(benchmark::State& state) {
  OpenWholeBoard("pelto-bench-hits");
  FillWithMonsters(8);
  Frames(30);

  platform::sdl::FontLibrary fonts;
  platform::sdl::OffscreenTarget target(540, 960);
  platform::sdl::Painter painter(target.Renderer());
  platform::sdl::TreeDrawer drawer(painter, fonts);
  auto lb = platform::sdl::Letterbox::Fit(540, 960);
  auto& mons = BattleMgr::Inst().Bdata->MonList;
  auto hit = MakeWorldPtr<Damage>(-3, DmgConst::Type_phy, DmgConst::Effect_Normal);
  drawer.DrawFrame(ui::GRoot::Inst(), lb);
  int frame = 0;
  double numbers = 0, flashes = 0, upd = 0, drw = 0;
  for (auto _ : state) {
    const int every = static_cast<int>(state.range(0));
    if (every > 0 && frame % every == 0) ManyUnitHitAction::Create(mons, hit);
    ++frame;
    auto t0 = std::chrono::steady_clock::now();
    platform::FrameClock::Inst().Step();
    auto t1 = std::chrono::steady_clock::now();
    drawer.DrawFrame(ui::GRoot::Inst(), lb);
    auto t2 = std::chrono::steady_clock::now();
    upd += std::chrono::duration<double, std::milli>(t1 - t0).count();
    drw += std::chrono::duration<double, std::milli>(t2 - t1).count();
    for (auto& h : HudPool::Pool()) numbers += h->UseFlag() ? 1 : 0;
    for (auto& f : EffectPool::Pool()) flashes += f->UseFlag() ? 1 : 0;
  }
  state.counters["monsters"] = static_cast<double>(mons.size());
  state.counters["update_ms"] = upd / frame;
  state.counters["draw_ms"] = drw / frame;
  state.counters["numbers_shown"] = numbers / frame;
  state.counters["flashes_shown"] = flashes / frame;
  state.counters["pooled_numbers"] = static_cast<double>(HudPool::Pool().size());
}
BENCHMARK(BM_BattleFrameDuringManyTargetHit)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
