/*
 * Plays a run by turning the driver's latest state into the next command, and fetches the run's
 * recording afterwards. Play sends what Press picks, then `run`, and feeds the state that comes
 * back into the next step. Press answers the view on screen and hands over to Turn when no view
 * needs an answer. The sets and the shop counter live in the player, so a second Play on the same
 * object goes on from what was already taken and tried.
 */
#include "PlainPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

bool Has(const Json& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

bool Shows(const Json& s, const char* view) {
  const Json& v = s["screen"];
  return std::find(v.begin(), v.end(), view) != v.end();
}

Json PlainPlayer::Play(Json s, int moves) {
  // A null state ends the loop before Press reads its members, and the caller gets that null back.
  for (int n = 0; n < moves && !s.is_null(); ++n) {
    if (Shows(s, "Dead") || Shows(s, "GameEnd")) return s;
    d_.Do(Press(s, n));
    s = d_.Do("run");
  }
  return s;
}

std::string PlainPlayer::Press(const Json& s, int n) {
  if (Shows(s, "Reborn")) return "reborn decline";
  // An open choice is answered before the views below are looked at.
  if (!s["choice"].is_null()) return s["choice"]["cards"].empty() ? "choose" : "choose 0";
  // The insert succeeds only the first time a layer number is seen: on layer 3 the first press
  // takes list/0, the next one goes on.
  if (Shows(s, "LayerEnd"))
    return taken_.insert(s["layer"].get<int>()).second ? "click LayerEnd list/0" : "click LayerEnd nextbtn";
  // In a shop it tries the first card and the first treasure once each (a
  // refused buy for want of gold is a press too), then leaves.
  if (Shows(s, "Shop")) {
    const int visit = shopPresses_++ % 3;
    return visit == 0   ? "click Shop cardlist/0/moneybtn"
           : visit == 1 ? "click Shop tlist/0/moneybtn"
                        : "click Shop okbtn";
  }
  if (Shows(s, "CardGet")) return "click CardGet close";
  if (Shows(s, "EleTip")) return "click EleTip okbtn";
  if (Shows(s, "MoneyTip")) return "click MoneyTip okbtn";
  return Turn(s, n);
}

std::string PlainPlayer::Turn(const Json& s, int n) {
  const Json& closed = s["closed"];
  const Json& locked = s["locked"];
  // With n = 0 or 1 a card may be played; n = 2 goes on to cells and elements, so a card that
  // stays in hand cannot take up every press.
  if (!s["hand"].empty() && n % 3 != 2)
    for (auto& m : s["monsters"])
      if (m["shown"] == true) return "play 0 " + std::to_string(m["cell"].get<int>());
  for (int c = 0; c < 16; ++c)
    if (Has(closed, c) && !Has(locked, c)) return "tap " + std::to_string(c);
  for (auto& e : s["elements"]) {
    int cell = e["cell"].get<int>();
    // The insert stands last, so a hidden or locked element does not use up its one try.
    if (e["shown"] == true && e["used"] == false && !Has(locked, cell) &&
        tried_.insert(e["uid"].get<std::string>()).second)
      return "tap " + std::to_string(cell);
  }
  return "endturn";
}

RunRecord RecordingOf(DriverSession& d) {
  d.Do("record");
  for (auto& line : d.printed)
    if (line.contains("record") && !line["record"].is_null()) return line["record"].get<RunRecord>();
  ADD_FAILURE() << "no recording printed";
  return {};
}

}  // namespace pelto::test
