// The battle's commands: newrun, layer, tap, longpress, play, endturn, give, attr,
// gold, soul, money, and the idle probe of `run`.
#include "Driver.h"
#include "platform/WorldPtr.h"

#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "battle/MapConst.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ViewManager.h"
#include "units/RoleData.h"
#include "units/TurnGate.h"

namespace pelto::headless {
namespace {
ConfigManager& Cfg() { return *AppMain::Inst().ConfigMgr(); }

WorldPtr<RoleData> RunRole(const char* cmd) {
  auto& p = GameData::Player();
  if (!p || !p->Role || !p->Role->Exdata) throw CommandError(std::string(cmd) + ": no run in progress");
  return p->Role;
}

BattleMgr& Battle(const char* cmd) {
  if (!BattleMgr::Exists() || !BattleMgr::Inst().Bdata) throw CommandError(std::string(cmd) + ": no battle");
  return BattleMgr::Inst();
}

int Cell(const Args& a, size_t i) { return Driver::IntIn(a, i, "cell", 0, MapConst::GridCount - 1); }

void NewRun(Driver&, const Args& a) {
  int role = Driver::Int(a, 1, "role id");
  int level = Driver::IntIn(a, 2, "difficulty", 0, 2);
  bool bonus = false;
  int seed = LayerFlow::kNoSeed;
  for (size_t i = 3; i < a.size(); ++i) {
    if (a[i] == "bonus") bonus = true;
    else if (a[i] == "seed") seed = Driver::IntIn(a, ++i, "seed", 0, INT32_MAX);
    else throw CommandError("newrun: expected 'bonus' or 'seed N', not " + a[i]);
  }
  if (!Cfg().RoleConfig.ContainsKey(role)) throw CommandError("newrun: no role " + a[1]);
  // Whatever run was there ends with its screens (a death or game-end screen
  // left open would cover the new run and take its presses).
  Driver::LeaveBattle();
  // The player has left the main menu and the role selection behind.
  if (auto* views = AppMain::Inst().ViewMgr()) {
    views->DisposeView("Main");
    views->DisposeView("RoleSelect");
  }
  LayerFlow::StartRun(role, level, bonus, seed);
}

// Test set-up: the run goes straight to layer N at its difficulty, as the
// next button would enter it, with no reward paid for the layer left.
void Layer(Driver&, const Args& a) {
  auto role = RunRole("layer");
  int layer = Driver::IntIn(a, 1, "layer", 1, GameTemp::Inst().maxlayer);
  auto next = MakeWorldPtr<BattleData>();
  next->Create(layer, role->GameLevel);
  Driver::LeaveBattle();
  BattleMgr::Inst().EnterBattle(next);
}

void Tap(Driver&, const Args& a) {
  int cell = Cell(a, 1);
  Battle("tap").ClickGrid(cell);
}

void Play(Driver&, const Args& a) {
  int index = Driver::Int(a, 1, "hand index");
  int cell = Cell(a, 2);
  Battle("play");
  auto& hand = RunRole("play")->Exdata->HandCardList;
  if (index < 0 || index >= static_cast<int>(hand.size()))
    throw CommandError("play: no hand card " + a[1] + " (the hand holds " + std::to_string(hand.size()) + ")");
  WorldPtr<CardData> card = hand[index];
  CardFuns::ShowCardeRange(card);
  if (CardFuns::curCard() != card) return;  // the pick-up was refused
  if (!CardFuns::ClickGrid(cell)) CardFuns::CancelCard();
}

void EndTurn(Driver&, const Args&) { Battle("endturn").PressEndRound(); }

void Give(Driver&, const Args& a) {
  if (a.size() < 3) throw CommandError("give: expected 'card ID' or 'treasure ID'");
  int id = Driver::Int(a, 2, "id");
  RunRole("give");
  if (a[1] == "card") {
    if (!Cfg().CardConfig.ContainsKey(id)) throw CommandError("give: no card " + a[2]);
    RoleExUtils::AddCardToPool(CardData::CreateById(id), true);
  } else if (a[1] == "treasure") {
    if (!Cfg().TreasureConfig.ContainsKey(id)) throw CommandError("give: no treasure " + a[2]);
    RoleExUtils::AddTreasure(TreasureData::CreateById(id));
  } else {
    throw CommandError("give: expected card or treasure, not " + a[1]);
  }
}

void Attr(Driver&, const Args& a) {
  int key = Driver::Int(a, 1, "attribute key");
  int value = Driver::Int(a, 2, "value");
  RunRole("attr")->Attr.SetAttr(key, value, true);
}

void Gold(Driver&, const Args& a) { RunRole("gold")->Exdata->SetGold(Driver::Int(a, 1, "gold")); }

void Soul(Driver&, const Args& a) { RunRole("soul")->Exdata->SetSoul(Driver::Int(a, 1, "soul")); }

void Money(Driver&, const Args& a) {
  int money = Driver::Int(a, 1, "money");
  if (!GameData::Player()) GameData::CreateUser();
  GameData::Player()->SetMoney(money);
}

// The game waits for the player: no battle, or nothing plays and the battle
// stands at the role's turn or at its end (where the layer-end and game-end
// screens wait), or its role lies dead (the rebirth and death screens wait).
bool BattleIdle() {
  if (!BattleMgr::Exists()) return true;
  BattleMgr& b = BattleMgr::Inst();
  if (!b.Bdata || !b.ActMgr || !b.BStep) return true;
  if (b.ActMgr->playing) return false;
  int step = b.StepIndex();
  return step == StepConst::RoleAct || step == StepConst::BattleEnd || TurnGate::RoleDead();
}

Registrar reg([](Registry& r) {
  r.AddCommand("newrun", {NewRun, true});
  r.AddCommand("layer", {Layer, true});
  r.AddCommand("tap", {Tap, true});
  r.AddCommand("play", {Play, true});
  r.AddCommand("endturn", {EndTurn, true});
  r.AddCommand("give", {Give, true});
  r.AddCommand("attr", {Attr, true});
  r.AddCommand("gold", {Gold, true});
  r.AddCommand("soul", {Soul, true});
  r.AddCommand("money", {Money, true});
  r.AddIdleProbe(BattleIdle);
});

}  // namespace
}  // namespace pelto::headless
