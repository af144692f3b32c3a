#include "items/RoleExUtils.h"

#include <algorithm>
#include <cstring>

#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleMgr.h"
#include "battle/Outlets.h"
#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/LayerRows.h"
#include "config/TreasureTemp.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RunCalls.h"
#include "items/TreasureData.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
// The run's role, or null without a word.
[[gnu::always_inline]] inline RoleData* RunRole() {
  const auto& player = GameData::Player();
  return player && player->Role && player->Role->Exdata ? player->Role.get() : nullptr;
}

[[gnu::cold, gnu::noinline]] void NoRun() { platform::Log::Error("RoleExUtils: no run in progress"); }

// Asked on every card moved: the miss is out of line so that the hit inlines.
inline RoleData* Role() {
  if (RoleData* role = RunRole()) [[likely]]
    return role;
  NoRun();
  return nullptr;
}

RoleExData* Ex() {
  RoleData* role = Role();
  return role ? role->Exdata.get() : nullptr;
}

template <typename List, typename T>
bool Contains(const List& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename List, typename T>
bool EraseFirst(List& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool BattleHasRole() { return BattleMgr::Exists() && BattleMgr::Inst().Role != nullptr; }

// Discards the hand cards that match, in hand order; returns how many.
template <typename Pred>
int RemoveHandCardsIf(Pred match) {
  RoleExData* ex = Ex();
  if (!ex) return 0;
  std::vector<WorldPtr<CardData>> picked;
  for (auto& card : ex->HandCardList)
    if (match(card)) picked.push_back(card);
  for (auto& card : picked) RoleExUtils::RemoveHandCard(card, false);
  return static_cast<int>(picked.size());
}

bool Listed(const std::vector<int>* list, int id) {
  if (list)
    for (int x : *list)
      if (x == id) return true;
  return false;
}

// The first place where a and b differ, or n: compared a block at a time
// (a pool is some hundred cards, and one is taken from it at a time).
size_t FirstDifference(const int* a, const int* b, size_t n) {
  constexpr size_t kBlock = 16;
  size_t i = 0;
  while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * sizeof(int)) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The card pool as runs of copies of one card, sorted by the card's level,
// with the copies of each card counted: the shop draws six cards a visit, and
// the pool changes only when a card is taken. Kept per world; built again when
// the pool or the card table changes.
class PoolRuns {
 public:
  struct Run {
    int id;
    int copies;
    // What sets the run out of a draw: the card's index in the table, or for
    // a card missing there, the table's size plus its place among those.
    int key;
    int atLevel;  // its place in its level's list; -1 when missing from the table
  };
  // Runs in pool order and their copies together.
  struct List {
    std::vector<Run> runs;
    int copies = 0;
  };

  void Refresh(const std::vector<int>& now, const ConfigMap<CardTemp>& cards) {
    cards.Load();
    bool same = table_ == &cards && generation_ == cards.Generation();
    if (same && pool_ == now) return;
    if (same && TakeOne(now)) return;
    pool_ = now;
    table_ = &cards;
    generation_ = cards.Generation();
    // Emptied in place: the pool changes with most cards taken, and the lists keep their room.
    Clear(every_);
    for (Level& l : levels_) Clear(l.list);
    missing_.clear();
    const int rows = static_cast<int>(cards.Values().size());
    rowCopies_.assign(rows, 0);
    for (size_t i = 0, end = 0; i < pool_.size(); i = end) {
      int id = pool_[i];
      for (end = i + 1; end < pool_.size() && pool_[end] == id;) ++end;
      int copies = static_cast<int>(end - i);
      const CardTemp* t = cards.Find(id);
      if (!t) {
        missing_.push_back(static_cast<int>(every_.runs.size()));
        Add(every_, {id, copies, rows + static_cast<int>(missing_.size()) - 1, -1});
        continue;
      }
      int row = static_cast<int>(t - cards.Values().data());
      List& level = LevelList(t->level);
      Run run{id, copies, row, static_cast<int>(level.runs.size())};
      Add(every_, run);
      Add(level, run);
      rowCopies_[row] += copies;
    }
    excluded_.assign(rows + missing_.size(), 0);
  }

  // The runs of cards missing from the table.
  const std::vector<int>& Missing() const { return missing_; }
  const Run& MissingRun(int i) const { return every_.runs[i]; }
  // The runs a draw of `level` looks at (-1: every level).
  const List& Of(int level) {
    static const List none;
    if (level == -1) return every_;
    const List* list = FindLevel(level);
    return list ? *list : none;
  }

  // Sets the cards of `list` out of the draw of `level`; returns their
  // copies among the runs that draw looks at.
  int Exclude(const std::vector<int>* list, int level, const ConfigMap<CardTemp>& cards) {
    if (!list) return 0;
    int copies = 0;
    for (size_t k = 0; k < list->size(); ++k) {
      int id = (*list)[k];
      if (const CardTemp* t = cards.Find(id)) {
        int row = static_cast<int>(t - cards.Values().data());
        if (excluded_[row]) continue;
        excluded_[row] = 1;
        if (level == -1 || t->level == level) copies += rowCopies_[row];
      } else if (level == -1) {
        for (int i : missing_) {
          const Run& run = every_.runs[i];
          if (run.id != id || excluded_[run.key]) continue;
          excluded_[run.key] = 1;
          copies += run.copies;
        }
      }
    }
    return copies;
  }
  // The pick-th copy of `list` outside the runs set out, in pool order; -1 when there is none.
  int Pick(const List& list, int pick) const {
    for (const Run& run : list.runs) {
      if (excluded_[run.key]) continue;
      if (pick < run.copies) return run.id;
      pick -= run.copies;
    }
    return -1;
  }
  // Undoes Exclude.
  void Include(const std::vector<int>* list, const ConfigMap<CardTemp>& cards) {
    if (!list) return;
    for (int id : *list)
      if (const CardTemp* t = cards.Find(id)) excluded_[t - cards.Values().data()] = 0;
    for (int i : missing_) excluded_[every_.runs[i].key] = 0;
  }

 private:
  struct Level {
    int level;
    List list;
  };
  // The pool less one copy (a card taken): that copy's run loses it. A run
  // left with none stays, and a draw passes over it.
  bool TakeOne(const std::vector<int>& now) {
    if (now.size() + 1 != pool_.size()) return false;
    size_t at = FirstDifference(now.data(), pool_.data(), now.size());
    if (!std::equal(now.begin() + at, now.end(), pool_.begin() + at + 1)) return false;
    size_t first = 0;
    for (Run& run : every_.runs) {
      if (at < first + run.copies) {
        Take(run);
        break;
      }
      first += run.copies;
    }
    pool_.erase(pool_.begin() + at);
    return true;
  }
  void Take(Run& run) {
    --run.copies;
    --every_.copies;
    if (run.atLevel < 0) return;
    --rowCopies_[run.key];
    List& level = LevelList(table_->Values()[run.key].level);
    --level.runs[run.atLevel].copies;
    --level.copies;
  }
  static void Add(List& list, const Run& run) {
    list.runs.push_back(run);
    list.copies += run.copies;
  }
  static void Clear(List& list) {
    list.runs.clear();
    list.copies = 0;
  }
  List* FindLevel(int level) {
    for (Level& l : levels_)
      if (l.level == level) return &l.list;
    return nullptr;
  }
  List& LevelList(int level) {
    if (List* list = FindLevel(level)) return *list;
    levels_.push_back({level, {}});
    return levels_.back().list;
  }

  std::vector<int> pool_;
  const ConfigMap<CardTemp>* table_ = nullptr;
  unsigned generation_ = 0;
  List every_;  // every run, in pool order
  std::vector<Level> levels_;
  std::vector<int> missing_;    // the places in every_ of cards missing from the table
  std::vector<int> rowCopies_;  // by table row: the card's copies in the pool
  std::vector<char> excluded_;  // by key: out of the draw in progress
};

// The rows a treasure draw passes over (listed, or the role's) flagged by
// row for one draw, so a candidate costs one look; Set counts those among
// the draw's candidates, so the draw knows its choice without a list of it.
class TreasureOut {
 public:
  template <class Fits>
  int Set(const std::vector<int>* list, const RoleExData* ex, const ConfigMap<TreasureTemp>& table, Fits fits) {
    out_.resize(table.Values().size(), 0);
    int fitting = 0;
    auto mark = [&](int id) {
      const TreasureTemp* row = table.Find(id);
      if (!row) return;
      char& flag = out_[row - table.Values().data()];
      if (flag) return;
      flag = 1;
      fitting += fits(*row) ? 1 : 0;
    };
    Walk(list, ex, mark);
    return fitting;
  }
  bool Out(const TreasureTemp* row, const ConfigMap<TreasureTemp>& table) const {
    return out_[row - table.Values().data()];
  }
  void Clear(const std::vector<int>* list, const RoleExData* ex, const ConfigMap<TreasureTemp>& table) {
    Walk(list, ex, [&](int id) {
      if (const TreasureTemp* row = table.Find(id)) out_[row - table.Values().data()] = 0;
    });
  }

 private:
  template <class Mark>
  static void Walk(const std::vector<int>* list, const RoleExData* ex, Mark mark) {
    if (list)
      for (int id : *list) mark(id);
    if (ex)
      for (auto& t : ex->TreasureList) mark(t->TreasureId);
  }

  std::vector<char> out_;  // by row
};

int NoCardLeft() {
  platform::Log::Info("卡牌数量超出了 该区间没有可以用的卡了");
  return 1200;
}

int CardType(const WorldPtr<CardData>& card) {
  const CardTemp* t = card->Temp();
  return t ? t->type : 0;
}
// The hand of the run's `ex` takes `card` unless it is full.
bool TakeIntoHand(RoleExData& ex, const WorldPtr<CardData>& card) {
  if (!card) return false;
  if (static_cast<int>(ex.HandCardList.size()) >= GameTemp::Inst().handcardmax) {
    RunCalls::ShowTip(26);
    return false;
  }
  ex.HandCardList.push_back(card);
  EventCenter::Inst().DispatchEvent(EventNames::AddHandCard, card);
  return true;
}
}  // namespace

// ---- treasures ----

void RoleExUtils::AddTreasure(const WorldPtr<TreasureData>& treasure) {
  RoleExData* ex = Ex();
  if (!ex || !treasure) return;
  if (GetTreasureById(treasure->TreasureId)) {
    platform::Log::Info("不可以获取同样的宝物");
    return;
  }
  ex->TreasureList.push_back(treasure);
  if (ex->AnaData) ex->AnaData->GetTreasure();
  Outlets::Analytics().GetTreasure(treasure->TreasureId);
  treasure->OnAdd();
  if (BattleHasRole()) RunCalls::ShowAddTreasure(treasure);
  EventCenter::Inst().DispatchEvent(EventNames::ChangeTreasure);
}

void RoleExUtils::RemoveTreasure(WorldPtr<TreasureData> t) {
  RoleExData* ex = Ex();
  if (!ex || !EraseFirst(ex->TreasureList, t)) return;
  t->OnRemove();
  EventCenter::Inst().DispatchEvent(EventNames::ChangeTreasure);
}

WorldPtr<TreasureData> RoleExUtils::GetTreasureById(int id) {
  RoleExData* ex = Ex();
  if (!ex) return nullptr;
  for (auto& t : ex->TreasureList)
    if (t->TreasureId == id) return t;
  return nullptr;
}

int RoleExUtils::GetRandomTreasure(int layer, const std::vector<int>* removelist, int source) {
  RoleData* role = RunRole();
  RoleExData* ex = role ? role->Exdata.get() : nullptr;
  const auto& table = AppMain::Inst().ConfigMgr()->TreasureConfig;
  auto fits = [&](const TreasureTemp& t) { return t.layer != 0 && t.layer <= layer && t.source == source; };
  const auto& fit = WorldLocal<LayerRows<TreasureTemp>>().Of(table, source, layer, fits);
  TreasureOut& passed = WorldLocal<TreasureOut>();
  const int left = static_cast<int>(fit.size()) - passed.Set(removelist, ex, table, fits);
  if (!ex)  // without a run: each candidate is reported, none found
    for (const TreasureTemp* t : fit)
      if (!passed.Out(t, table)) GetTreasureById(t->id);
  if (platform::Log::Wanted())
    platform::Log::Info("layer:" + std::to_string(layer) + "  idlist.count:" + std::to_string(left));
  int id = -1;
  if (left > 0) {
    int pick = RandomUtil::Random(0, left);
    for (const TreasureTemp* t : fit)
      if (!passed.Out(t, table) && pick-- == 0) {
        id = t->id;
        break;
      }
  }
  passed.Clear(removelist, ex, table);
  if (id == -1) RunCalls::ShowTip(10001);
  return id;
}

int RoleExUtils::GetShopPrice(int price) {
  RoleData* role = Role();
  int scale = role ? role->Attr.GetAttr(AttrConst::ShopScale) : 0;
  return (100 - scale) * price / 100;
}

// ---- cards ----

void RoleExUtils::AddCardToPool(const WorldPtr<CardData>& card, bool check) {
  RoleExData* ex = Ex();
  if (!ex || !card) return;
  ex->AllCardList.push_back(card);
  ex->UnUseCardList.push_back(card);
  if (ex->AnaData) ex->AnaData->GetCard();
  Outlets::Analytics().GetCard(card->CardId);
  if (check) RemoveGetCardId(card->CardId);
  if (BattleHasRole()) RunCalls::ShowAddCard(card);
  dispatchNumEvt();
}

void RoleExUtils::RefreshCards(bool must) {
  RoleExData* ex = Ex();
  if (!ex) return;
  if (!ex->UnUseCardList.empty() && !must) return;
  auto& used = ex->UsedCardList;
  RandomUtil::RandomOrder(used.size(), [&](std::size_t i) { ex->UnUseCardList.push_back(std::move(used[i])); });
  used.clear();
  dispatchNumEvt();
}

void RoleExUtils::PutCard() {
  RefreshCards(false);
  RoleExData* ex = Ex();
  if (!ex || ex->UnUseCardList.empty()) return;
  WorldPtr<CardData> card = std::move(ex->UnUseCardList.front());
  ex->UnUseCardList.erase(ex->UnUseCardList.begin());
  // A refused card stays out of the draw and discard piles until the next layer.
  if (TakeIntoHand(*ex, card)) dispatchNumEvt();
}

void RoleExUtils::RoundGetCards() {
  for (int i = 0;; ++i) {
    RoleExData* ex = Ex();
    if (!ex || i >= ex->CardGetNum) return;
    PutCard();
  }
}

bool RoleExUtils::AddHandCard(const WorldPtr<CardData>& card) {
  RoleExData* ex = Ex();
  return ex && TakeIntoHand(*ex, card);
}

void RoleExUtils::RemoveHandCard(WorldPtr<CardData> card, bool isUse) {
  RoleExData* ex = Ex();
  if (!ex || !card) return;
  // A card that is not in the hand is refused: discarding it would copy it.
  if (!EraseFirst(ex->HandCardList, card)) {
    platform::Log::Error("RemoveHandCard: card " + std::to_string(card->CardId) + " is not in the hand");
    return;
  }
  if (!card->IsMonment) {
    const CardTemp* t = card->Temp();
    int usedtype = t ? t->usedtype : 0;
    if (usedtype == 0 || (usedtype == 1 && !isUse)) ex->UsedCardList.push_back(card);
  }
  dispatchNumEvt();
  EventCenter::Inst().DispatchEvent(EventNames::RemoveHandCard, card);
}

void RoleExUtils::RemoveAllHandCards(bool mustRemove) {
  RoleExData* ex = Ex();
  if (!ex) return;
  if (!mustRemove && ex->IsMustRemoveCard > 0) return;
  size_t n = ex->HandCardList.size();
  for (size_t i = 0; i < n && !ex->HandCardList.empty(); ++i) {
    RemoveHandCard(ex->HandCardList.front(), false);
  }
}

int RoleExUtils::RemoveHandCardByType(int type) {
  return RemoveHandCardsIf([type](const WorldPtr<CardData>& c) { return type == -1 || CardType(c) == type; });
}

int RoleExUtils::RemoveHandCardByNotType(int type) {
  return RemoveHandCardsIf([type](const WorldPtr<CardData>& c) { return CardType(c) != type; });
}

void RoleExUtils::RemoveGetCardId(int id) {
  RoleExData* ex = Ex();
  if (!ex) return;
  if (!EraseFirst(ex->CardIdPool, id)) platform::Log::Error("获取的卡牌数量超了 " + std::to_string(id));
}

void RoleExUtils::RemovePoolCard(WorldPtr<CardData> card, bool dispath) {
  RoleExData* ex = Ex();
  if (!ex || !card) return;
  EraseFirst(ex->AllCardList, card);
  EraseFirst(ex->UsedCardList, card);
  EraseFirst(ex->UnUseCardList, card);
  // A card in the hand leaves play when it leaves the hand.
  if (Contains(ex->HandCardList, card)) card->IsMonment = true;
  if (dispath) dispatchNumEvt();
}

void RoleExUtils::RemoveRoleCards(const std::vector<WorldPtr<CardData>>& list) {
  for (auto& card : list) RemovePoolCard(card, false);
  dispatchNumEvt();
}

namespace {
// One draw from the pool as the last Refresh left it.
int DrawCard(PoolRuns& pool, const ConfigMap<CardTemp>& cards, int level, const std::vector<int>* removelist) {
  // A card missing from the table is reported once per copy, as a lookup of each copy would.
  if (level != -1)
    for (int i : pool.Missing())
      if (!Listed(removelist, pool.MissingRun(i).id))
        for (int k = 0; k < pool.MissingRun(i).copies; ++k) cards.Get(pool.MissingRun(i).id);
  const PoolRuns::List& looked = pool.Of(level);
  int offered = looked.copies - pool.Exclude(removelist, level, cards);
  int id = offered > 0 ? pool.Pick(looked, RandomUtil::Random(0, offered)) : -1;
  pool.Include(removelist, cards);
  return id == -1 ? NoCardLeft() : id;
}

// The run's pool, made ready for draws.
PoolRuns& ReadyPool(const RoleExData& ex, const ConfigMap<CardTemp>& cards) {
  PoolRuns& pool = WorldLocal<PoolRuns>();
  pool.Refresh(ex.CardIdPool, cards);
  return pool;
}
}  // namespace

int RoleExUtils::RandomCardByLevel(int level, const std::vector<int>* removelist) {
  RoleExData* ex = Ex();
  if (!ex) return NoCardLeft();
  auto& cards = AppMain::Inst().ConfigMgr()->CardConfig;
  return DrawCard(ReadyPool(*ex, cards), cards, level, removelist);
}

void RoleExUtils::RandomCardsByLevel(int level, int count, std::vector<int>& into) {
  RoleData* role = RunRole();
  RoleExData* ex = role ? role->Exdata.get() : nullptr;
  if (!ex) {
    for (int i = 0; i < count; ++i) into.push_back(RandomCardByLevel(level, &into));  // each reports the missing run
    return;
  }
  // The pool does not change between the draws: it is made ready once.
  auto& cards = AppMain::Inst().ConfigMgr()->CardConfig;
  PoolRuns& pool = ReadyPool(*ex, cards);
  for (int i = 0; i < count; ++i) into.push_back(DrawCard(pool, cards, level, &into));
}

void RoleExUtils::dispatchNumEvt() { EventCenter::Inst().DispatchEvent(EventNames::UpdateCardNum); }

}  // namespace pelto
