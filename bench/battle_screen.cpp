// A frame of the battle screen while the monsters attack, with a full hand:
// the game's own frame update (timeline, tweens, transitions, effects) plus
// the software draw at 540 x 960. Real tables, real packages, real pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GRoot.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ViewManager.h"
#include "app/AppMain.h"
#include "units/AttrConst.h"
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

void BM_BattleScreenDuringMonsterAttack(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::sdl::SdlImage::InstallDecoder();
  auto data = std::filesystem::temp_directory_path() / "pelto-bench-battle";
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

}  // namespace
