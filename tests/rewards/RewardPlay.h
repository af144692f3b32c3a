#pragma once
// A driver session on the rewards fixture (one weak monster a layer; layer 1
// also holds a card element, a book and a shop), with the moves the reward
// tests are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"

namespace pelto::test {

using Json = nlohmann::ordered_json;

class RewardPlay {
 public:
  static constexpr int kStrike = 106;  // phys 5 on one cell
  static constexpr int kSealedDoor = 1, kDoor = 3, kBook = 11, kShop = 401, kCardElement = 1000;

  explicit RewardPlay(int seed = 5) : session({"--config", Fixture("rewards-basic"), "--seed", std::to_string(seed)}) {}

  Json Do(const std::string& command) {
    Json s = session.Do(command);
    if (!s.is_null()) last = s;
    return s;
  }
  // A command, then the frames it starts.
  Json Then(const std::string& command) {
    if (Do(command).is_null()) return nullptr;
    return Do("run");
  }
  // The frames a popup needs to scale in and a notice to play out.
  Json Settle() { return Do("frames 90"); }

  Json Start() {
    Then("newrun 1 0");
    return last;
  }

  static int CellOf(const Json& s, int elementId) {
    for (auto& e : s["elements"])
      if (e["id"] == elementId) return e["cell"];
    return -1;
  }
  static bool Shown(const Json& s, const std::string& view) {
    for (auto& v : s["screen"])
      if (v == view) return true;
    return false;
  }
  static int Count(const Json& list, int id) { return static_cast<int>(std::count(list.begin(), list.end(), id)); }

  // Taps an element's cell: the first tap opens a closed cell, the next uses it.
  Json UseElement(int elementId) {
    int cell = CellOf(last, elementId);
    EXPECT_GE(cell, 0) << "no element " << elementId;
    bool closed = false;
    for (auto& e : last["elements"])
      if (e["id"] == elementId) closed = !e["shown"].get<bool>();
    if (closed) Then("tap " + std::to_string(cell));
    return Then("tap " + std::to_string(cell));
  }

  // Opens the monster's cell, strikes it until it dies, then walks through the door.
  Json WinLayer() {
    int cell = last["monsters"][0]["cell"];
    Then("tap " + std::to_string(cell));
    while (!last["monsters"].empty()) {
      auto hand = last["hand"].get<std::vector<int>>();
      auto it = std::find(hand.begin(), hand.end(), kStrike);
      if (it == hand.end()) {
        ADD_FAILURE() << "no strike card left in " << last["hand"];
        return nullptr;
      }
      Then("play " + std::to_string(it - hand.begin()) + " " + std::to_string(cell));
    }
    return UseElement(kDoor);
  }

  // What a shown view reads (the driver's `texts`).
  Json Texts(const std::string& view) {
    Do("texts " + view);
    for (auto& p : session.printed)
      if (p.contains("texts")) return p["texts"];
    return nullptr;
  }
  Json Tips() {
    Do("tips");
    for (auto& p : session.printed)
      if (p.contains("tips")) return p["tips"];
    return nullptr;
  }
  // The card id a fixture card face shows: its name is "c" + id.
  static int CardIdOf(const Json& texts, const std::string& face) {
    std::string name = texts.value(face + "/name", "");
    return name.size() > 1 ? std::stoi(name.substr(1)) : -1;
  }
  // The treasure id of a fixture treasure row: "T" + id.
  static int TreasureIdOf(const Json& texts, const std::string& item) {
    std::string name = texts.value(item + "/name", "");
    return name.size() > 1 ? std::stoi(name.substr(1)) : -1;
  }

  DriverSession session;
  Json last;
};

}  // namespace pelto::test
