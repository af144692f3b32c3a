#include "sim/SimRunMgr.h"

#include <algorithm>
#include <bit>

#include "actions/ActionMgr.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/GameManager.h"
#include "battle/LayerFlow.h"
#include "battle/RunFlow.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/RoleTemp.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/ElementData.h"
#include "items/ElementFuns.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunRecord.h"
#include "sim/SimScreens.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/TurnGate.h"

namespace pelto {
namespace {
// Frame-time milliseconds from a fixed origin, as the driver keeps them.
constexpr std::int64_t kClockOrigin = 1767225600000;

using Kind = SimMove::Kind;
using AskKind = SimAsk::Kind;
constexpr int kCells = SimPlays::kCells;
constexpr int kBitCells = 64;  // the cells CellList::Bits holds

// The run's role, or null; read without a copy of its pointer, on every turn.
RoleData* Role() {
  const auto& player = GameData::Player();
  return player ? player->Role.get() : nullptr;
}
RoleExData* Ex() {
  RoleData* role = Role();
  return role ? role->Exdata.get() : nullptr;
}
BattleData* Bdata() { return BattleMgr::Exists() ? BattleMgr::Inst().Bdata.get() : nullptr; }

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Empties `ask` for one of `kind`: its lists keep their room from ask to ask.
SimAsk& Fresh(SimAsk& ask, AskKind kind) {
  ask.kind = kind;
  ask.taps.Clear();
  ask.plays.Clear();
  ask.ClearButtons();
  ask.moves.clear();
  ask.cards.clear();
  ask.treasures.clear();
  return ask;
}

// Adds the press of `kind` on a and b, made in place.
void Add(SimAsk& ask, Kind kind, int a = -1, int b = -1) { ask.moves.push_back(MoveOf(kind, a, b)); }
}  // namespace

// One run in progress: what waits, the presses on it, and the views' own
// state (what was taken or bought) that the screens would keep.
class SimRunMgr::Run {
 public:
  Run(SimScreens& screens, ChoiceSource& source, SimRunData& out, bool skip)
      : screens_(screens), source_(source), out_(out), skip_(skip) {}

  void Play() {
    std::int64_t quiet = 0;  // frames since the last press
    while (!over_) {
      if (Finished()) break;
      if (source_.Expired()) return Stuck("the source's limit is past");
      const std::int64_t due = source_.DueFrame();
      if (due >= 0 && due <= clock_.FrameCount()) {
        if (++out_.moves > kMaxMoves) return Stuck("too many presses");
        Apply(SimAsk{}, source_.Choose(SimAsk{}));
        quiet = 0;
        continue;
      }
      SimAsk& ask = ask_;
      if (!Playing() && Ask(ask)) {
        if (!source_.HasMore()) return Stuck("no more presses");
        if (++out_.moves > kMaxMoves) return Stuck("too many presses");
        Apply(ask, source_.Choose(ask));
        // A press on a view may change what it asks with no show or hide (a
        // ware bought); one on the turn leaves the views as the ask found them.
        if (ask.kind != AskKind::Turn) viewsSeen_ = kUnseen;
        quiet = 0;
        continue;
      }
      if (++quiet > kMaxIdleFrames) return Stuck("the run stands still");
      Frame(due);
    }
  }

 private:
  void Stuck(const char* why) {
    platform::Log::Error(std::string("simulated run stopped: ") + why);
    out_.stuck = true;
    Note();
  }

  // True while the battle's timeline plays and no view changed since the
  // views were last seen: nothing is asked then (the turn waits on the
  // timeline), so the frame runs without a look at the views or the turn.
  bool Playing() const {
    if (screens_.Changes() != viewsSeen_) return false;
    const BattleMgr* b = battles_.battle.get();
    return b && b->ActMgr && b->ActMgr->playing;
  }

  // One frame, or a jump over idle ones; never past `due` (>= 0), the
  // frame of a press that falls due by its frame.
  void Frame(std::int64_t due) {
    if (!skip_) {
      clock_.Step();
      ++out_.stepped;
      return;
    }
    const std::int64_t limit = clock_.FrameCount() + kMaxIdleFrames;
    const bool toPress = due >= 0 && due <= limit;  // the jump stops on the press's frame
    if (clock_.Advance(toPress ? due : limit, !toPress)) ++out_.stepped;
  }

  // The run's figures of the moment (before its end clears it).
  void Note() {
    out_.frames = clock_.FrameCount();
    if (auto role = Role()) out_.layer = role->GameLayer;
    if (RoleExData* ex = Ex()) out_.score = ex->Score();
    out_.battles = out_.layer;
  }

  void CountRounds() {
    if (BattleMgr::Exists() && BattleMgr::Inst().Round) out_.rounds += BattleMgr::Inst().Round->CurRound;
  }

  // The death and end screens' confirmations end the run.
  bool Finished() {
    if (screens_.Changes() == viewsSeen_) return false;
    bool won = screens_.IsShown<screen::GameEnd>();
    if (!won && !screens_.IsShown<screen::Dead>()) return false;
    Note();
    CountRounds();
    out_.won = won;
    over_ = true;
    if (won) RunFlow::ConfirmGameEnd();
    else RunFlow::ConfirmDead();
    return true;
  }

  // The views are looked at again only when one was shown, hidden or
  // disposed, or after a press on one of them.
  bool Ask(SimAsk& ask) {
    if (screens_.Changes() != viewsSeen_ && AskView(ask)) return true;
    viewsSeen_ = screens_.Changes();
    return AskTurn(ask);
  }

  bool AskView(SimAsk& ask) {
    if (const CardChoice* c = screens_.PendingChoice()) return AskChoice(ask, *c);
    if (screens_.IsShown<screen::Reborn>()) {
      Add(Fresh(ask, AskKind::Reborn), Kind::Decline);
      Add(ask, Kind::Revive);
      return true;
    }
    if (screens_.IsShown<screen::Shop>()) return AskShop(ask);
    if (screens_.IsShown<screen::CardGet>()) return AskCardGet(ask);
    if (screens_.IsShown<screen::EleTip>()) return AskTip(ask, AskKind::EleTip);
    if (screens_.IsShown<screen::MoneyTip>()) return AskTip(ask, AskKind::MoneyTip);
    if (screens_.IsShown<screen::LayerEnd>()) return AskLayerEnd(ask);
    return false;
  }

  bool AskChoice(SimAsk& ask, const CardChoice& c) {
    Add(Fresh(ask, AskKind::Choice), Kind::Pick);
    for (auto& card : c.cards) ask.cards.push_back(card->CardId);
    if (c.num <= 0) return true;
    for (int i = 0; i < static_cast<int>(c.cards.size()); ++i) {
      Add(ask, Kind::Pick);
      ask.moves.back().picks.push_back(i);
    }
    return true;
  }

  bool AskShop(SimAsk& ask) {
    const auto* shown = screens_.Last<screen::Shop>();
    if (shown && shown->element != shopElement_) {  // another shop: nothing bought in it yet
      shopElement_ = shown->element;
      cardsBought_.clear();
      treasuresBought_.clear();
    }
    const ShopStock& stock = screens_.shop;
    Add(Fresh(ask, AskKind::Shop), Kind::Close);
    ask.cards = stock.cards;
    ask.treasures = stock.treasures;
    RoleExData* ex = Ex();
    int gold = ex ? ex->Gold() : 0;
    for (int i = 0; i < static_cast<int>(stock.cards.size()); ++i)
      if (!Has(cardsBought_, stock.cards[i]) && ShopFuns::CardPrice(stock.cards[i]) <= gold) Add(ask, Kind::BuyCard, i);
    for (int i = 0; i < static_cast<int>(stock.treasures.size()); ++i)
      if (!Has(treasuresBought_, stock.treasures[i]) && ShopFuns::TreasurePrice(stock.treasures[i]) <= gold)
        Add(ask, Kind::BuyTreasure, i);
    return true;
  }

  bool AskCardGet(SimAsk& ask) {
    const auto* shown = screens_.Last<screen::CardGet>();
    if (!shown) return false;
    Add(Fresh(ask, AskKind::CardGet), Kind::Close);
    ask.cards = shown->ids;
    for (int i = 0; i < static_cast<int>(shown->ids.size()); ++i)
      if (!Has(cardGetTaken_, i)) Add(ask, Kind::TakeCard, i);
    return true;
  }

  bool AskTip(SimAsk& ask, AskKind kind) {
    Add(Fresh(ask, kind), Kind::Close);
    Add(ask, Kind::Use);
    return true;
  }

  bool AskLayerEnd(SimAsk& ask) {
    const auto* shown = screens_.Last<screen::LayerEnd>();
    if (!shown) return false;
    Add(Fresh(ask, AskKind::LayerEnd), Kind::Next);
    ask.cards = shown->offer.cards;
    ask.treasures = shown->offer.treasures;
    if (!cardTaken_)
      for (int i = 0; i < static_cast<int>(shown->offer.cards.size()); ++i) Add(ask, Kind::TakeCard, i);
    if (!treasureTaken_)
      for (int i = 0; i < static_cast<int>(shown->offer.treasures.size()); ++i) Add(ask, Kind::TakeTreasure, i);
    return true;
  }

  // The role's turn, when nothing plays. Asked on every frame, so what finds
  // no turn stays inline and the listing is a call of its own.
  bool AskTurn(SimAsk& ask) {
    const BattleMgr* b = battles_.battle.get();
    if (!b) return false;
    BattleData* d = b->Bdata.get();
    if (!d || !b->ActMgr || b->ActMgr->playing) return false;
    if (b->StepIndex() != StepConst::RoleAct || TurnGate::RoleDead()) return false;
    ListTurn(ask, *b, *d);
    return true;
  }

  // The cells the role may tap, the cards on the cells they may go to, the
  // kill skill and the end of the round.
  [[gnu::noinline, gnu::flatten]] static void ListTurn(SimAsk& ask, const BattleMgr& b, const BattleData& d) {
    Fresh(ask, AskKind::Turn);
    static_assert(kCells <= 32, "a turn's closed taps are 32 bits");
    constexpr std::uint64_t kGrid = (std::uint64_t{1} << kCells) - 1;
    const std::uint64_t closed = d.CloseList.Bits(), locked = d.LockList.Bits();
    ask.taps.SetClosed(static_cast<std::uint32_t>(closed & ~locked & kGrid));
    const std::uint64_t shut = closed | locked;
    for (auto& e : d.EleList) {
      const int cell = e->PosIndex;
      if (!e->IsShow || e->Used || cell < 0) continue;
      // A cell past the bits (an odd save entry) is asked of the lists.
      if (cell < kBitCells ? (shut >> cell) & 1 : d.IsClosed(cell) || d.IsLocked(cell)) continue;
      ask.taps.open.push_back(cell);
    }
    RoleExData* ex = Ex();
    if (ex) AddPlays(ask.plays, *ex, d);
    if (ex && ex->CanStrikeKillSkill()) ask.AddButton(Kind::Strike);
    if (b.EndBtnEnabled()) ask.AddButton(Kind::EndTurn);
  }

  // A card's cells as picking it up gives them (ListTurn saw that a card may
  // be picked up now): the revealed monsters' for one aimed at them, else any.
  static void AddPlays(SimPlays& plays, RoleExData& ex, const BattleData& d) {
    for (const auto& m : d.MonList)
      if (m->IsShow) plays.targets.push_back(m->PosIndex);  // the revealed ones, as SkillUtils::GetShowMonsters
    for (const auto& card : ex.HandCardList) plays.AddCard(CardFuns::AimsAtMonster(card.get()));
  }

  void Apply(const SimAsk& ask, const SimMove& m) {
    if (m.frame > clock_.FrameCount()) clock_.AdvanceTo(m.frame, skip_);
    switch (m.kind) {
      case Kind::Tap: return BattleMgr::Inst().ClickGrid(m.a);
      case Kind::Play: return PlayCard(m.a, m.b);
      case Kind::Strike: return Strike();
      case Kind::EndTurn: return void(BattleMgr::Inst().PressEndRound());
      case Kind::TakeCard: return ask.kind == AskKind::CardGet ? TakeGift(m.a) : TakeOffered(m.a);
      case Kind::TakeTreasure: return TakeTreasure(m.a);
      case Kind::Next: return Next();
      case Kind::Pick: return Pick(m.picks);
      case Kind::BuyCard:
        return Buy(m.a, screens_.shop.cards, cardsBought_, out_.cardsTaken, &ShopFuns::CardPrice, &ShopFuns::BuyCard);
      case Kind::BuyTreasure:
        return Buy(m.a, screens_.shop.treasures, treasuresBought_, out_.treasuresTaken, &ShopFuns::TreasurePrice,
                   &ShopFuns::BuyTreasure);
      case Kind::Use: return Use(ask.kind);
      case Kind::Close: return Close(ask.kind);
      case Kind::Revive: return void(RunFlow::Revive());
      case Kind::Decline: return RunFlow::DeclineReborn();
    }
  }

  void PlayCard(int h, int cell) {
    RoleExData* ex = Ex();
    if (!ex || h < 0 || h >= static_cast<int>(ex->HandCardList.size())) return Refused("no such hand card");
    auto card = ex->HandCardList[h];  // held: the play takes it out of the hand
    CardFuns::PlayAt(card, cell);
  }

  void Strike() {
    RoleExData* ex = Ex();
    if (!ex || !ex->CanStrikeKillSkill()) return Refused("the kill skill is not ready");
    ex->StrikeKillSkill();
  }

  void TakeOffered(int i) {
    const auto* shown = screens_.Last<screen::LayerEnd>();
    if (!shown || cardTaken_ || i < 0 || i >= static_cast<int>(shown->offer.cards.size()))
      return Refused("no such card on offer");
    cardTaken_ = true;
    AddCard(shown->offer.cards[i]);
  }

  void TakeTreasure(int i) {
    const auto* shown = screens_.Last<screen::LayerEnd>();
    if (!shown || treasureTaken_ || i < 0 || i >= static_cast<int>(shown->offer.treasures.size()))
      return Refused("no such treasure on offer");
    treasureTaken_ = true;
    int id = shown->offer.treasures[i];
    out_.treasuresTaken.push_back(id);
    RoleExUtils::AddTreasure(TreasureData::CreateById(id));
  }

  void Next() {
    const auto* shown = screens_.Last<screen::LayerEnd>();
    if (!nextGate_.Press(shown && !shown->offer.treasures.empty(), treasureTaken_)) return;
    CountRounds();
    cardTaken_ = treasureTaken_ = false;
    nextGate_ = {};
    cardGetTaken_.clear();
    RunFlow::NextLayer();
  }

  void TakeGift(int i) {
    const auto* shown = screens_.Last<screen::CardGet>();
    if (!shown || Has(cardGetTaken_, i) || i < 0 || i >= static_cast<int>(shown->ids.size()))
      return Refused("no such card to take");
    cardGetTaken_.push_back(i);
    const bool last = cardGetTaken_.size() == shown->ids.size();
    AddCard(shown->ids[i]);
    if (last) Close(AskKind::CardGet);  // the last card taken closes the view
  }

  void AddCard(int id) {
    out_.cardsTaken.push_back(id);
    RoleExUtils::AddCardToPool(CardData::CreateById(id), true);
  }

  void Pick(const std::vector<int>& picks) {
    const CardChoice* c = screens_.PendingChoice();
    if (!c) return Refused("no card choice waits");
    // A card named twice is taken once, as the choice takes it.
    if (!screens_.CompleteChoice(picks, &out_.cardsTaken)) return Refused("a pick the choice does not take");
  }

  // Ware i of a shop list: `bought` what was bought of that list, `taken` the run's tally.
  void Buy(int i, const std::vector<int>& wares, std::vector<int>& bought, std::vector<int>& taken, int (*price)(int),
           bool (*buy)(int, int)) {
    if (i < 0 || i >= static_cast<int>(wares.size()) || Has(bought, wares[i])) return Refused("no such ware for sale");
    int id = wares[i];
    if (!buy(id, price(id))) return Refused("not gold enough");
    bought.push_back(id);
    taken.push_back(id);
  }

  // The element tip's use button, the money tip's collect; the tap closes the tip.
  void Use(AskKind kind) {
    WorldPtr<ElementData> ele = kind == AskKind::EleTip ? ElementOf<screen::EleTip>() : ElementOf<screen::MoneyTip>();
    Close(kind);
    if (!ele) return Refused("no element to use");
    if (kind == AskKind::MoneyTip) return void(ElementFuns::CollectMoney(ele, ElementFuns::MoneyOf(*ele)));
    if (ele->Used || !Bdata()) return Refused("the element is used");
    Bdata()->UsedElement(ele);
  }

  // Copied out: a request made while it is used may move the recorded views.
  template <class R>
  WorldPtr<ElementData> ElementOf() const {
    const R* r = screens_.Last<R>();
    return r ? r->element : nullptr;
  }

  void Close(AskKind kind) {
    switch (kind) {
      case AskKind::Shop: return screens_.HideRequest(Screens::RequestIndex<screen::Shop>());
      case AskKind::CardGet:
        cardGetTaken_.clear();
        return screens_.DisposeRequest(Screens::RequestIndex<screen::CardGet>());
      case AskKind::EleTip: return screens_.HideRequest(Screens::RequestIndex<screen::EleTip>());
      case AskKind::MoneyTip: return screens_.HideRequest(Screens::RequestIndex<screen::MoneyTip>());
      default: return Refused("nothing to close");
    }
  }

  static void Refused(const char* why) { platform::Log::Info(std::string("simulated press refused: ") + why); }

  SimScreens& screens_;
  ChoiceSource& source_;
  SimRunData& out_;
  bool skip_;
  platform::FrameClock& clock_ = platform::FrameClock::Inst();  // the run's world's, read on every frame
  const BattleMgrSlot& battles_ = WorldLocal<BattleMgrSlot>();  // its battle of the moment, asked on every frame
  bool over_ = false;
  SimAsk ask_;  // what waits, asked again on every frame
  static constexpr std::uint64_t kUnseen = ~std::uint64_t{0};
  std::uint64_t viewsSeen_ = kUnseen;  // the screens' change count when nothing waited on them
  bool cardTaken_ = false, treasureTaken_ = false;
  RunFlow::NextGate nextGate_;
  WorldPtr<ElementData> shopElement_;
  std::vector<int> cardsBought_, treasuresBought_;
  std::vector<int> cardGetTaken_;
};

SimRunMgr::SimRunMgr() {
  GameWorld::Scope use(world_);
  // The rules' managers without the save manager: a simulated run writes no profile.
  AppMain::Inst().AddManager<ConfigManager>(ManagerName::Config);
  AppMain::Inst().AddManager<GameManager>(ManagerName::Game);
  AppMain::Inst().RunStartPhase();
  RunRecorder::SetEnabled(false);  // its runs are played, not recorded
  Util::SetClock([] { return kClockOrigin + platform::FrameClock::Inst().FrameCount() * 1000 / 60; });
  battleScreen_ = std::make_unique<SimBattleScreen>();
  BattleScreen::Register(battleScreen_.get());
}

SimRunMgr::~SimRunMgr() {
  GameWorld::Scope use(world_);
  if (BattleMgr::Exists()) BattleMgr::Dipose();
  Screens::Unregister(screens_.get());
  BattleScreen::Unregister(battleScreen_.get());
}

std::vector<int> SimRunMgr::RoleIds() {
  GameWorld::Scope use(world_);
  std::vector<int> ids;
  for (auto& r : ConfigManager::Registered().RoleConfig.Values()) ids.push_back(r.id);
  return ids;
}

std::string SimRunMgr::TablesHash() {
  GameWorld::Scope use(world_);
  return RunRecord::TablesHash();
}

int SimRunMgr::MaxLayer() {
  GameWorld::Scope use(world_);
  return GameTemp::Inst().maxlayer;
}

SimRunData SimRunMgr::Play(const SimRunSetup& setup, ChoiceSource& source) {
  GameWorld::Scope use(world_);
  if (screens_) Screens::Unregister(screens_.get());
  screens_ = std::make_unique<SimScreens>();
  Screens::Register(screens_.get());
  platform::FrameClock::Inst().Reset();
  platform::FrameClock::Inst().JumpTo(setup.start);
  CardFuns::CancelCard();
  RandomUtil::Seed(setup.seed);
  GameData::CreateUser();
  GameData::Player()->CardLvUpList = setup.lvup;
  SimRunData out;
  out.setup = setup;
  LayerFlow::StartRun(setup.role, setup.level, setup.bonus, setup.seed);
  Run(*screens_, source, out, skip_).Play();
  if (BattleMgr::Exists()) BattleMgr::Dipose();
  return out;
}

}  // namespace pelto
