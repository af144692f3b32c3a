#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class CardData;
class ElementData;
class MonsterData;
class TreasureData;

// What the layer-end screen is shown with.
struct LayerEndOffer {
  std::vector<int> cards;      // card ids
  std::vector<int> treasures;  // treasure ids
};

// A pick of cards on the card-show screen. Without a callback the screen only
// shows the cards (the deck count's view mode).
struct CardChoice {
  using CardList = std::vector<WorldPtr<CardData>>;
  using Callback = std::function<void(const CardList&)>;
  std::string msg;
  CardList cards;
  Callback callback;
  int num = 0;             // the most cards that may be picked
  std::string title = {};  // the screen's heading; empty: the picker's own
};

// The screens the game asks for, one type per view. Each names its view
// (the view manager's key) and carries the data that view is shown with.
namespace screen {
struct Main {
  static constexpr const char* View = "Main";
};
struct Battle {
  static constexpr const char* View = "Battle";
};
struct LayerEnd {
  static constexpr const char* View = "LayerEnd";
  LayerEndOffer offer;
};
struct Reborn {
  static constexpr const char* View = "Reborn";
};
struct Dead {
  static constexpr const char* View = "Dead";
};
struct GameEnd {
  static constexpr const char* View = "GameEnd";
};
struct CardShow {
  static constexpr const char* View = "CardShow";
  CardChoice choice;
};
struct CardGet {
  static constexpr const char* View = "CardGet";
  std::vector<int> ids;  // card ids offered
};
struct Shop {
  static constexpr const char* View = "Shop";
  WorldPtr<ElementData> element;
};
struct MonTip {
  static constexpr const char* View = "MonTip";
  WorldPtr<MonsterData> monster;
};
struct EleTip {
  static constexpr const char* View = "EleTip";
  WorldPtr<ElementData> element;
};
struct MoneyTip {
  static constexpr const char* View = "MoneyTip";
  WorldPtr<ElementData> element;
};
struct TreasureTip {
  static constexpr const char* View = "TreasureTip";
  WorldPtr<TreasureData> treasure;
};
struct KillTip {
  static constexpr const char* View = "KillTip";
};
struct MapSkillTip {
  static constexpr const char* View = "MapSkillTip";
  int skillId = 0;
};
struct AddCard {
  static constexpr const char* View = "AddCard";
  WorldPtr<CardData> card;
};
struct AddTreasure {
  static constexpr const char* View = "AddTreasure";
  WorldPtr<TreasureData> treasure;
};
struct HandBook {
  static constexpr const char* View = "HandBook";
};
struct Rank {
  static constexpr const char* View = "Rank";
};
// The short floating notice; it is no view of its own and never waits.
struct Tip {
  static constexpr const char* View = "";
  std::string text;
};
}  // namespace screen

using ScreenRequest =
    std::variant<screen::Main, screen::Battle, screen::LayerEnd, screen::Reborn, screen::Dead, screen::GameEnd,
                 screen::CardShow, screen::CardGet, screen::Shop, screen::MonTip, screen::EleTip, screen::MoneyTip,
                 screen::TreasureTip, screen::KillTip, screen::MapSkillTip, screen::AddCard, screen::AddTreasure,
                 screen::HandBook, screen::Rank, screen::Tip>;

// The view name a request opens ("" for a tip).
inline const char* ViewOf(const ScreenRequest& request) {
  return std::visit([](const auto& r) { return std::decay_t<decltype(r)>::View; }, request);
}

}  // namespace pelto
