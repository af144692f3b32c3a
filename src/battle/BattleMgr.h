#pragma once
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/BaseStep.h"
#include "battle/StepConst.h"
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"
#include "units/TurnGate.h"

namespace pelto {

class ActionMgr;
class BattleData;
class BattleRound;
class RoleData;

// The current world's battle layer: its data, round counter, timeline and steps.
// While it exists it answers the world's TurnGate.
class BattleMgr : private TurnGate::Source {
 public:
  BattleMgr();
  ~BattleMgr() override;
  BattleMgr(const BattleMgr&) = delete;
  BattleMgr& operator=(const BattleMgr&) = delete;

  // Inline: both are asked on nearly every action, tick and tap.
  static BattleMgr& Inst();
  // True while a battle manager exists (Inst() would not create one).
  static bool Exists();

  WorldPtr<BattleData> Bdata;
  WorldPtr<BattleRound> Round;
  WorldPtr<ActionMgr> ActMgr;
  // By StepConst index: a step change looks its step up directly.
  std::array<WorldPtr<BaseStep>, StepConst::Count> StepMap;
  WorldPtr<BaseStep> BStep;
  WorldPtr<RoleData> Role;

  // Starts a layer. Throws platform::ContentError naming the table and the
  // layer, before anything is recorded, when the tables cannot serve it.
  void EnterBattle(const WorldPtr<BattleData>& bdata);
  // Goes on with a saved layer in the role's idle turn: no generation, no
  // battle start, no save.
  void ResumeBattle(const WorldPtr<BattleData>& bdata, const WorldPtr<BattleRound>& round, bool endBtn);
  void ChangeStep(int index);
  // The point a save falls back to while the battle is not idle: the
  // layer's entry or the snapshot it was resumed from (LayerSnapshot).
  nlohmann::ordered_json ResumePoint;
  // A short tap on a cell; only during an idle role's turn.
  void ClickGrid(int index);
  // The current step's index, or -1 outside a battle. Inline: asked on
  // every press and by the sim on every turn.
  int StepIndex() const { return BStep ? BStep->StepIndex : -1; }

  // The end-of-round button. Enabled by the role's turn; a press disables it
  // and queues the end of the round. False when it was not enabled.
  bool PressEndRound();
  bool EndBtnEnabled() const { return endBtnEnabled; }
  void SetEndBtnEnabled(bool on);

  // Disposes the timeline and clears the singleton.
  static void Dipose();

 private:
  std::string CardPlayRefusal() const override;
  bool RoleDead() const override;
  void makeSteps();
  static BattleMgr& Make();

  bool endBtnEnabled = false;
};

// The current world's battle, made on the first Inst().
struct BattleMgrSlot {
  std::unique_ptr<BattleMgr> battle;
  // A battle left open unhooks its timeline when its world ends.
  ~BattleMgrSlot();
};

inline BattleMgr& BattleMgr::Inst() {
  BattleMgr* b = WorldLocal<BattleMgrSlot>().battle.get();
  return b ? *b : Make();
}

inline bool BattleMgr::Exists() { return WorldLocal<BattleMgrSlot>().battle != nullptr; }

}  // namespace pelto
