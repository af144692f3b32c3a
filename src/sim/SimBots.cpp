#include "sim/SimBots.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "config/ElementTemp.h"
#include "config/SkillTemp.h"
#include "config/TreasureTemp.h"
#include "items/CardData.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "platform/FrameClock.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
using Kind = SimMove::Kind;
using AskKind = SimAsk::Kind;

constexpr int kDoorUse = 2;  // an element that leaves the layer

RoleExData* Ex() {
  auto& p = GameData::Player();
  return p && p->Role ? p->Role->Exdata.get() : nullptr;
}
BattleData* Bdata() { return BattleMgr::Exists() ? BattleMgr::Inst().Bdata.get() : nullptr; }

// The press of `kind` with the highest score (the first of equals), or none.
template <class Score>
std::optional<SimMove> Best(const SimAsk& ask, Kind kind, Score score) {
  std::optional<SimMove> best;
  int bestScore = 0;
  ask.ForEach([&](const SimMove& m) {
    if (m.kind != kind) return;
    int s = score(m);
    if (!best || s > bestScore) best = m, bestScore = s;
  });
  return best;
}

int CardPriceOf(int id) {
  const CardTemp* t = ConfigManager::Registered().CardConfig.Get(id);
  return t ? t->price : 0;
}
int TreasurePriceOf(int id) {
  const TreasureTemp* t = ConfigManager::Registered().TreasureConfig.Get(id);
  return t ? t->price : 0;
}

// What a card deals or prevents: its skill's first parameter.
int CardStrength(const CardData& card, const ConfigManager& cfg) {
  const CardTemp* t = card.Temp();
  const SkillTemp* s = t ? cfg.SkillConfig.Get(t->skillid) : nullptr;
  if (!s) return 0;
  const auto& parm = card.IsLvUp && !s->lvparm.empty() ? s->lvparm : s->parm;
  return parm.empty() ? 0 : std::abs(parm[0]);
}

// Steps between two cells of the 4-wide grid; cells from 0 up by masks and shifts.
int Distance(int a, int b) {
  if (a >= 0 && b >= 0) return std::abs((a & 3) - (b & 3)) + std::abs((a >> 2) - (b >> 2));
  return std::abs(a % 4 - b % 4) + std::abs(a / 4 - b / 4);
}

// What a card play on `cell` loses for its way to the target's cell.
int OffTarget(int cell, int target) { return Distance(cell, target) + (cell == target ? 0 : 1); }

WorldPtr<MonsterData> WeakestMonster(BattleData& d) {
  WorldPtr<MonsterData> weakest;
  for (auto& m : d.MonList) {
    if (!m->IsShow || m->Attr.GetAttr(AttrConst::Hp) <= 0) continue;
    if (!weakest || m->Attr.GetAttr(AttrConst::Hp) < weakest->Attr.GetAttr(AttrConst::Hp)) weakest = m;
  }
  return weakest;
}

WorldPtr<ElementData> ElementAt(BattleData& d, int cell) {
  for (auto& e : d.EleList)
    if (e->PosIndex == cell) return e;
  return nullptr;
}

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

bool IsDoor(const ElementData& e) {
  const ElementTemp* t = e.Temp();
  return t && t->usetype == kDoorUse;
}

int DoorCell(BattleData& d) {
  for (auto& e : d.EleList)
    if (IsDoor(*e)) return e->PosIndex;
  return 5;
}

// The first of the card plays with the highest score, the card's strength
// less the way from its cell to the target's `t` (OffTarget), or none. Worked
// out card by card: the first cell of least way is each card's best, and a
// card for any cell is best on the target's own cell.
std::optional<SimMove> BestPlay(const SimPlays& plays, const std::vector<int>& strength, int t) {
  constexpr int kCells = SimPlays::kCells;
  std::array<int, kCells> off;  // by grid cell, worked out once for every card
  for (int c = 0; c < kCells; ++c) off[c] = OffTarget(c, t);
  auto offAt = [&](int c) { return c >= 0 && c < kCells ? off[c] : OffTarget(c, t); };
  std::optional<SimMove> best;
  int bestScore = 0;
  for (size_t h = 0; h < plays.Cards(); ++h) {
    bool any = false;
    int cell = 0, way = 0;  // the card's first cell of least way
    auto consider = [&](int c) {
      if (!any || offAt(c) < way) any = true, cell = c, way = offAt(c);
    };
    if (plays.Aimed(h)) {
      for (int c : plays.targets) consider(c);
    } else if (t >= 0 && t < kCells) {
      consider(t);  // every other cell is a step or more away
    } else {
      for (int c = 0; c < kCells; ++c) consider(c);
    }
    if (!any) continue;  // aimed, and no monster shown
    const int score = strength[h] - way;
    if (!best || score > bestScore) best = MoveOf(Kind::Play, static_cast<int>(h), cell), bestScore = score;
  }
  return best;
}

// The greedy choice of the role's turn; `tapped`: cells tapped this round,
// `strength` room for the hand cards' strengths. The taps are the ask's cells
// (its closed ones closed cells, its open ones not), the kill skill and the
// round's end its buttons, the card plays a rule.
SimMove TurnMove(const SimAsk& ask, BattleData& data, RoleExData& run, const std::vector<int>& tapped,
                 std::vector<int>& strength) {
  BattleData* d = &data;
  RoleExData* ex = &run;
  auto target = WeakestMonster(*d);
  if (ask.HasButton(Kind::Strike) && target) return MoveOf(Kind::Strike);
  // Open elements first (the door last), then the cards, then new cells.
  int door = -1;  // the last open door's cell
  for (int cell : ask.taps.open) {
    if (d->IsClosed(cell) || Has(tapped, cell)) continue;
    auto e = ElementAt(*d, cell);
    if (e && IsDoor(*e)) door = cell;
    else if (e) return MoveOf(Kind::Tap, cell);
  }
  if (target) {
    strength.clear();  // by hand card
    const ConfigManager& cfg = ConfigManager::Registered();
    for (const auto& card : ex->HandCardList) strength.push_back(CardStrength(*card, cfg) * 4);
    if (auto play = BestPlay(ask.plays, strength, target->PosIndex)) return *play;
  }
  if (!target) {
    const int doorCell = DoorCell(*d);
    int open = -1;  // the closed cell nearest the door, the lowest of equals
    for (std::uint32_t b = ask.taps.Closed(); b; b &= b - 1) {
      const int cell = std::countr_zero(b);
      if (open < 0 || Distance(cell, doorCell) < Distance(open, doorCell)) open = cell;
    }
    if (door >= 0) return MoveOf(Kind::Tap, door);
    if (open >= 0) return MoveOf(Kind::Tap, open);
  }
  if (ask.HasButton(Kind::EndTurn)) return MoveOf(Kind::EndTurn);
  return ask.At(0);
}

}  // namespace

SimMove GreedyBot::Turn(const SimAsk& ask) {
  BattleData* d = Bdata();
  RoleExData* ex = Ex();
  if (!d || !ex || ask.Count() == 0) return MoveOf(Kind::EndTurn);
  std::pair<int, int> turn{d->BattleLayer, BattleMgr::Inst().Round ? BattleMgr::Inst().Round->CurRound : 0};
  if (turn != turn_) {
    turn_ = turn;
    tapped_.clear();
  }
  SimMove m = TurnMove(ask, *d, *ex, tapped_, strength_);
  if (m.kind == Kind::Tap) tapped_.push_back(m.a);
  return m;
}

namespace {

// The dearest ware: the table price stands for its worth.
std::optional<SimMove> Dearest(const SimAsk& ask, Kind kind) {
  bool card = kind == Kind::TakeCard || kind == Kind::BuyCard;
  return Best(ask, kind, [&](const SimMove& m) {
    return card ? CardPriceOf(ask.cards[m.a]) : TreasurePriceOf(ask.treasures[m.a]);
  });
}

// Rewards and wares: treasures before cards, the dearest first; then on.
SimMove GreedyTake(const SimAsk& ask, Kind treasure, Kind card, Kind done) {
  if (auto t = Dearest(ask, treasure)) return *t;
  if (auto c = Dearest(ask, card)) return *c;
  return MoveOf(done);
}
}  // namespace

SimMove RandomBot::Choose(const SimAsk& ask) {
  if (ask.kind == AskKind::Reborn) return MoveOf(Kind::Decline);
  if (ask.Count() == 0) return MoveOf(Kind::EndTurn);
  return ask.At(gen_.UniformBelow(static_cast<std::uint32_t>(ask.Count())));
}

SimMove GreedyBot::Choose(const SimAsk& ask) {
  switch (ask.kind) {
    case AskKind::Turn: return Turn(ask);
    case AskKind::LayerEnd: return GreedyTake(ask, Kind::TakeTreasure, Kind::TakeCard, Kind::Next);
    case AskKind::Shop: return GreedyTake(ask, Kind::BuyTreasure, Kind::BuyCard, Kind::Close);
    case AskKind::CardGet: return GreedyTake(ask, Kind::TakeTreasure, Kind::TakeCard, Kind::Close);
    case AskKind::Choice: return ask.moves.size() > 1 ? ask.moves[1] : ask.moves.front();
    case AskKind::EleTip:
    case AskKind::MoneyTip: return MoveOf(Kind::Use);
    case AskKind::Reborn: return MoveOf(Kind::Decline);
  }
  return MoveOf(Kind::Close);
}

std::unique_ptr<ChoiceSource> MakeBot(const std::string& name, std::uint32_t seed) {
  if (name == "random") return std::make_unique<RandomBot>(seed);
  if (name == "greedy") return std::make_unique<GreedyBot>();
  return nullptr;
}

}  // namespace pelto

namespace pelto {

SimMove RecordingSource::Choose(const SimAsk& ask) {
  SimMove m = inner_.Choose(ask);
  m.frame = platform::FrameClock::Inst().FrameCount();
  moves_.push_back(m);
  return m;
}

}  // namespace pelto
