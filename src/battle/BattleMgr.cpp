#include "battle/BattleMgr.h"

#include "actions/ActionMgr.h"
#include "actions/RoleEndRoundAction.h"
#include "battle/BattleClicker.h"
#include "battle/BattleData.h"
#include "battle/BattleEndStep.h"
#include "battle/BattleRound.h"
#include "battle/BattleScreen.h"
#include "battle/BattleStartStep.h"
#include "battle/GetHandCardStep.h"
#include "battle/LayerCheck.h"
#include "battle/LayerSnapshot.h"
#include "battle/MonActStep.h"
#include "battle/RoleActStep.h"
#include "battle/RoundEndStep.h"
#include "battle/RoundStartStep.h"
#include "battle/Screens.h"
#include "battle/StepConst.h"
#include "items/RoleExData.h"
#include "items/RunCalls.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerUtil.h"
#include "profile/RunRecord.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
std::unique_ptr<BattleMgr>& Slot() { return WorldLocal<BattleMgrSlot>().battle; }

// Out of line: the message's string would otherwise cost every step change its set-up.
[[gnu::cold, gnu::noinline]] void NoStep(int index) { platform::Log::Error("no battle step " + std::to_string(index)); }

// The seven steps hold nothing of a battle, and a run makes a battle manager
// per layer: the world makes them once.
struct BattleSteps {
  std::array<WorldPtr<BaseStep>, StepConst::Count> steps;
  BattleSteps() {
    put(MakeWorldPtr<BattleStartStep>());
    put(MakeWorldPtr<RoundStartStep>());
    put(MakeWorldPtr<GetHandCardStep>());
    put(MakeWorldPtr<RoleActStep>());
    put(MakeWorldPtr<MonActStep>());
    put(MakeWorldPtr<RoundEndStep>());
    put(MakeWorldPtr<BattleEndStep>());
  }
  void put(WorldPtr<BaseStep> step) { steps[step->StepIndex] = std::move(step); }
};
}  // namespace

BattleMgrSlot::~BattleMgrSlot() {
  if (battle && battle->ActMgr) battle->ActMgr->Dispose();
}

BattleMgr& BattleMgr::Make() {
  auto& slot = Slot();
  slot = std::make_unique<BattleMgr>();
  return *slot;
}

BattleMgr::BattleMgr() { TurnGate::Install(this); }

BattleMgr::~BattleMgr() { TurnGate::Uninstall(this); }

std::string BattleMgr::CardPlayRefusal() const {
  if (!Bdata) return "no battle";
  if (RoleDead()) return "the role is dead";
  if (StepIndex() != StepConst::RoleAct) return "not the role's turn";
  return {};
}

bool BattleMgr::RoleDead() const { return Role && Role->Attr.IsDead; }

void BattleMgr::EnterBattle(const WorldPtr<BattleData>& bdata) {
  WorldPtr<RoleData> role = GameData::Player() ? GameData::Player()->Role : nullptr;
  if (!bdata || !role) {
    platform::Log::Error("EnterBattle without a layer or a role");
    return;
  }
  LayerCheck::Check(bdata->BattleLayer, bdata->BattleLevel, role->Exdata ? role->Exdata->ShopRate : 0);

  PlayerUtil::ChangeRoleLevelInfo(role->UnitId, bdata->BattleLevel, bdata->BattleLayer);
  Role = role;
  Role->GameLayer = bdata->BattleLayer;
  if (Role->Exdata && Role->Exdata->AnaData) Role->Exdata->AnaData->MaxLayer = bdata->BattleLayer;
  // The layer's fall-back point, which only a save reads (the role as JSON).
  if (RunCalls::Saves()) ResumePoint = LayerSnapshot::Entry(*Role);
  RunCalls::SaveUser();

  Bdata = bdata;
  Bdata->Build();
  Round = MakeWorldPtr<BattleRound>();
  makeSteps();
  // A layer starts without a hand, and the screen is built from the hand: a
  // role continued in the same process may still hold one from play past
  // the saved point, which the battle start would drop unseen by the view.
  if (Role->Exdata) Role->Exdata->HandCardList.clear();
  Screens::Request(screen::Battle{});
  ChangeStep(StepConst::BattleStart);
}

void BattleMgr::ResumeBattle(const WorldPtr<BattleData>& bdata, const WorldPtr<BattleRound>& round, bool endBtn) {
  Role = GameData::Player() ? GameData::Player()->Role : nullptr;
  Bdata = bdata;
  Round = round;
  makeSteps();
  BStep = StepMap[StepConst::RoleAct];
  Screens::Request(screen::Battle{});
  SetEndBtnEnabled(endBtn);
}

void BattleMgr::makeSteps() {
  ActMgr = MakeWorldPtr<ActionMgr>();
  ActMgr->Init();
  if (!StepMap[StepConst::BattleStart]) StepMap = WorldLocal<BattleSteps>().steps;
}

void BattleMgr::ChangeStep(int index) {
  if (index < 0 || index >= StepConst::Count || !StepMap[index]) return NoStep(index);
  BStep = StepMap[index];
  BStep->Enter();
}

void BattleMgr::ClickGrid(int index) { BattleClicker::ClickGrid(index); }

bool BattleMgr::PressEndRound() {
  // Enabled only during the role's turn: the exit moves to the battle end
  // from inside that turn without ending it.
  if (!endBtnEnabled || StepIndex() != StepConst::RoleAct || TurnGate::RoleDead()) return false;
  // Disabled at once: a second press before the turn ends would otherwise
  // end the monsters' turn that follows.
  RunRecorder::Note(SimMove::Kind::EndTurn);
  SetEndBtnEnabled(false);
  RoleEndRoundAction::Create();
  return true;
}

void BattleMgr::SetEndBtnEnabled(bool on) {
  endBtnEnabled = on;
  if (auto* screen = BattleScreen::Get()) screen->SetEndBtnEnabled(on);
  else BattleScreen::Missing("SetEndBtnEnabled");
}

void BattleMgr::Dipose() {
  auto& slot = Slot();
  if (!slot) return;
  if (slot->ActMgr) slot->ActMgr->Dispose();
  slot.reset();
}

}  // namespace pelto
