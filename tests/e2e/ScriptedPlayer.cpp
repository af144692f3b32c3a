/*
 * Plays one whole run against the driver and gathers what went wrong in a report instead of
 * stopping at the first broken rule. PlayRun builds a Player, whose Play starts the run and then
 * alternates Check and Move until Move returns false, an answer is null or the command budget is
 * spent. Every command passes through Do, which keeps the answer in last_, and the loop takes its
 * next state from there, not from Move. The piles, cells and pick-ups are tracked in flags that
 * the moves set and that NextLayer or the end of a turn resets.
 */
#include "ScriptedPlayer.h"
#include "platform/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

Json Table(const std::string& name) {
  std::ifstream f(platform::Assets::DefaultRoot() + "/Config/" + name);
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value instead of throwing.
  return Json::parse(f, nullptr, false);
}

// What the player needs to know of the shipped tables.
struct Rules {
  std::map<int, int> cardUsed;                 // usedtype by card id
  std::set<int> doors, sealed, shops, tapUse;  // element ids: open and sealed exits, shops, used by a tap
  int handMax = 0;

  Rules() {
    for (auto& c : Table("card.json")) cardUsed[c["id"]] = c.value("usedtype", 0);
    for (auto& e : Table("element.json")) {
      int id = e["id"];
      if (e.value("usetype", 0) == 2) doors.insert(id);
      // The default is -1 because 0 is the sealed type: a record without a type must not count as
      // a sealed exit.
      if (e.value("type", -1) == 0) sealed.insert(id);
      // 401 and 499 count as shops, 400 and 500 do not.
      if (e.value("usetype", 0) >= 401 && e.value("usetype", 0) < 500) shops.insert(id);
      if (e.value("opentype", 0) == 1) tapUse.insert(id);
    }
    // Without this value the limit stays 0, and Check would report any hand that holds a card.
    handMax = Table("game.json")[0].value("handcardmax", 0);
  }
};

const Rules& Tables() {
  // Built on the first call, so the tables are read once per process and shared by all later runs.
  static const Rules rules;
  return rules;
}

// Several views can be open at once, such as Main with HandBook over it, so the whole list is
// searched.
bool Shown(const Json& s, const std::string& view) {
  for (auto& v : s["screen"])
    if (v == view) return true;
  return false;
}

std::vector<Json> LiveMonsters(const Json& s) {
  std::vector<Json> out;
  for (auto& m : s["monsters"])
    if (m["shown"].get<bool>() && !m["dead"].get<bool>()) out.push_back(m);
  return out;
}

class Player {
 public:
  explicit Player(const RunPlan& plan) : plan_(plan), session_(Args(plan)) {}

  // Static because the constructor calls it while session_ is still being initialised.
  static std::vector<std::string> Args(const RunPlan& plan) {
    std::vector<std::string> args{"--seed", std::to_string(plan.seed)};
    if (!plan.data.empty()) args.insert(args.end(), {"--data", plan.data});
    return args;
  }

  RunReport Play() {
    Json s = Do("newrun " + std::to_string(plan_.role) + " " + std::to_string(plan_.level));
    s = Do("run");
    // Set beforehand so that running out of maxCommands needs no case of its own; Move overwrites
    // it when it ends the run by death, game end, turn limit or target layer.
    report_.outcome = "budget";
    while (!s.is_null() && static_cast<int>(session_.commands.size()) < plan_.maxCommands) {
      Check(s);
      if (!Move(s)) break;
      s = last_;
    }
    if (s.is_null() && report_.outcome == "budget") report_.outcome = "stopped";
    report_.last = seen_;
    // The state reached by the final move never gets back to the top of the loop, so it is checked
    // here; this also counts a layer entered by that move in maxLayer.
    if (seen_.is_object()) Check(seen_);
    // Finish comes before the copies below, so whatever it still adds to the session is in the
    // report.
    report_.exitCode = session_.Finish();
    report_.errors = session_.errors;
    report_.out = session_.out;
    report_.commands = session_.commands;
    return report_;
  }

 private:
  Json Do(const std::string& command) {
    last_ = session_.Do(command);
    // A null answer leaves seen_ alone, so the report still has something to show after the driver
    // has stopped.
    if (!last_.is_null()) seen_ = last_;
    return last_;
  }

  // A command and the frames it starts.
  bool Then(const std::string& command) {
    // Returns true even on a null answer, because the loop in Play notices that through last_.
    if (!Do(command).is_null()) Do("run");
    return true;
  }

  // Names the last command sent, so at least one must have gone out; Play sends newrun before its
  // first Check.
  void Violation(const Json& s, const std::string& what) {
    std::ostringstream w;
    w << "command " << session_.commands.size() << " (" << session_.commands.back() << "), layer " << s["layer"]
      << " round " << s["round"] << ": " << what;
    report_.violations.push_back(w.str());
  }

  void Check(const Json& s) {
    if (s["layer"].is_number()) report_.maxLayer = std::max(report_.maxLayer, s["layer"].get<int>());
    const Json& r = s["role"];
    // With no role, as on the main menu after a run, only maxLayer is updated.
    if (!r.is_object()) return;
    int hp = r["hp"], hpmax = r["hpmax"], soul = r["soul"], soulmax = r["soulmax"];
    if (hp < 0 || hp > hpmax) Violation(s, "hp " + std::to_string(hp) + " outside 0.." + std::to_string(hpmax));
    if (r["gold"].get<int>() < 0) Violation(s, "gold " + r["gold"].dump() + " below 0");
    if (soul < 0 || soul > soulmax)
      Violation(s, "soul " + std::to_string(soul) + " outside 0.." + std::to_string(soulmax));
    int hand = static_cast<int>(s["hand"].size()), draw = s["draw"], discard = s["discard"];
    int deck = static_cast<int>(s["deck"].size());
    if (hand > Tables().handMax) Violation(s, "hand of " + std::to_string(hand) + " cards");
    // Cleared before the sum below is tested, and it stays off until the next layer. While it is
    // on, a deck of 9 must split exactly, for example hand 3, draw 3, discard 3.
    if (hand == Tables().handMax) exactPiles_ = false;  // a refused draw leaves the piles
    if (exactPiles_ && hand + draw + discard != deck)
      Violation(s, "piles " + std::to_string(hand) + "+" + std::to_string(draw) + "+" + std::to_string(discard) +
                       " do not make the deck of " + std::to_string(deck));
    // Holds even when the exact sum is no longer asked for.
    if (draw + discard > deck) Violation(s, "draw and discard piles hold more cards than the deck");
    for (auto& c : s["locked"])
      if (std::find(s["closed"].begin(), s["closed"].end(), c) != s["closed"].end())
        Violation(s, "cell " + c.dump() + " is both closed and locked");
    for (auto& m : s["monsters"])
      if (m["hp"].get<int>() < 0 || m["act"].get<int>() < 0) Violation(s, "monster " + m.dump() + " below 0");
  }

  // One decision; false when the run is over for this player.
  bool Move(const Json& s) {
    // A pending choice is answered before anything else: the first card if there are any, a bare
    // choose if the list is empty.
    if (!s["choice"].is_null()) return Then(s["choice"]["cards"].empty() ? "choose" : "choose 0");
    if (Shown(s, "Reborn")) return Then("click Reborn dead");
    if (Shown(s, "Dead")) return EndOnDeath();
    if (Shown(s, "GameEnd")) return EndOnGameEnd();
    if (Shown(s, "LayerEnd")) return NextLayer(s);
    if (Shown(s, "CardGet")) return TakeOfferedCard(s);
    // The player acts only at step 3 with nothing playing. Otherwise it runs frames, and a state
    // that comes back with the same step and no end screen is reported.
    if (s["step"] != 3 || s["playing"].get<bool>()) {
      Json after = Do("run");
      if (!after.is_null() && after["step"] == s["step"] && after["playing"] == s["playing"] && after["step"] != 3 &&
          !Shown(after, "LayerEnd") && !Shown(after, "Dead") && !Shown(after, "GameEnd") && !Shown(after, "Reborn"))
        Violation(after, "the game waits at step " + after["step"].dump() + " with nothing to do");
      // stalls_ is cleared only when the player can act again, so the 20th wait since then ends
      // the run.
      return !after.is_null() && ++stalls_ < 20;
    }
    stalls_ = 0;
    if (!s["monsters"].empty()) layerHadMonsters_ = true;
    // An empty monster list means a cleared layer only after monsters have been seen on it.
    if (s["monsters"].empty() && layerHadMonsters_) return UseDoor(s);
    const Json& role = s["role"];
    if (role["soul"] == role["soulmax"] && role["killskill"].is_null() && !LiveMonsters(s).empty())
      return Then("strike");
    // Each of these does at most one accepted action and returns, so Play checks the rules between
    // actions. Only when none applies does the turn end.
    if (PlayHand(s)) return true;
    if (OpenCell(s)) return true;
    if (PickUp(s)) return true;
    // Tested only when nothing else is left to do: with maxTurns 60 the player presses end turn 60
    // times, still plays out the following turn, then stops.
    if (report_.turns >= plan_.maxTurns) {
      report_.outcome = "turns";
      return false;
    }
    ++report_.turns;
    openedThisTurn_ = false;
    Do("endturn");
    Do("run");
    return true;
  }

  // Offers the cards in hand order to the weakest monster until one is accepted. A refused card
  // shows as an unchanged hand with no choice pending, and the next index is tried.
  bool PlayHand(const Json& s) {
    auto mons = LiveMonsters(s);
    if (mons.empty()) return false;
    // On a tie the first one wins: hp 4, 2, 2 picks the second monster.
    auto weakest =
        *std::min_element(mons.begin(), mons.end(), [](const Json& a, const Json& b) { return a["hp"] < b["hp"]; });
    int cell = weakest["cell"];
    std::vector<int> hand = s["hand"].get<std::vector<int>>();
    for (size_t i = 0; i < hand.size(); ++i) {
      Json after = Do("play " + std::to_string(i) + " " + std::to_string(cell));
      // True, not false, so that Move does not go on sending commands after a null answer.
      if (after.is_null()) return true;
      after = Do("run");
      if (after.is_null()) return true;
      if (after["hand"].get<std::vector<int>>() != hand || !after["choice"].is_null()) {
        if (Tables().cardUsed.count(hand[i]) && Tables().cardUsed.at(hand[i]) != 0) exactPiles_ = false;
        if (!after["choice"].is_null()) exactPiles_ = false;  // choices may copy cards into the hand
        return true;
      }
    }
    return false;
  }

  bool OpenCell(const Json& s) {
    // One cell a turn while a revealed monster lives; with none in sight the player keeps opening.
    if (openedThisTurn_ && !LiveMonsters(s).empty()) return false;
    for (auto& c : s["closed"]) {
      if (std::find(s["locked"].begin(), s["locked"].end(), c) != s["locked"].end()) continue;
      openedThisTurn_ = true;
      Json after = Do("tap " + c.dump());
      if (!after.is_null()) Do("run");
      return true;
    }
    return false;
  }

  bool PickUp(const Json& s) {
    for (auto& e : s["elements"]) {
      int id = e["id"];
      if (!e["shown"].get<bool>() || e["used"].get<bool>() || e["locked"].get<bool>()) continue;
      if (!Tables().tapUse.count(id) || Tables().doors.count(id) || Tables().shops.count(id)) continue;
      // Remembered by uid, so two elements with the same id are each tapped. Without this, an
      // element that never becomes used would be tapped forever and the turn would never end.
      if (tried_.count(e["uid"].get<std::string>())) continue;
      tried_.insert(e["uid"].get<std::string>());
      Do("tap " + e["cell"].dump());
      Do("run");
      exactPiles_ = false;  // cards found or drawn by elements
      return true;
    }
    return false;
  }

  bool UseDoor(const Json& s) {
    int door = -1;
    bool doorShown = false;
    for (auto& e : s["elements"]) {
      if (Tables().doors.count(e["id"])) door = e["cell"], doorShown = e["shown"];
      if (Tables().sealed.count(e["id"])) Violation(s, "the exit is still sealed after the last kill");
    }
    if (door < 0) {
      Violation(s, "every monster is dead but no door is open; elements " + s["elements"].dump());
      return false;
    }
    if (!doorShown) {  // the door lies under a closed cell: open the way to it
      // No monster is left here, so the limit of one cell a turn does not hold this back.
      if (OpenCell(s)) return true;
      Violation(s, "the door at cell " + std::to_string(door) + " cannot be reached");
      return false;
    }
    ++report_.doorsChecked;
    Json after = Do("tap " + std::to_string(door));
    if (!after.is_null()) after = Do("run");
    if (after.is_null()) return false;
    if (!Shown(after, "LayerEnd") && !Shown(after, "GameEnd")) {
      Violation(after, "the door did not end the layer");
      return false;
    }
    return true;
  }

  // The layer-end screen by clicks: the first card and the first treasure
  // offered, then the next button.
  bool NextLayer(const Json& s) {
    int layer = s["layer"];
    // Counted before the clicks, so that each reward must raise its count by exactly one: a deck
    // of 9 must become 10.
    int deck = static_cast<int>(s["deck"].size()), treasures = static_cast<int>(s["treasures"].size());
    Json after = Do("click LayerEnd list/0");
    if (after.is_null()) return false;
    if (static_cast<int>(after["deck"].size()) != deck + 1) Violation(after, "taking the offered card left the deck");
    // The texts are asked for so that OffersTreasure can look through what the session printed.
    if (!Do("texts LayerEnd").is_null() && OffersTreasure()) {
      after = Do("click LayerEnd trealist/0");
      if (after.is_null()) return false;
      if (static_cast<int>(after["treasures"].size()) != treasures + 1) Violation(after, "the treasure was not taken");
    }
    after = Do("click LayerEnd nextbtn");
    // The treasure was taken above, so a single press must be enough to leave.
    if (!after.is_null() && Shown(after, "LayerEnd")) Violation(after, "the next button stayed on the layer end");
    if (!after.is_null()) after = Do("run");
    if (after.is_null()) return false;
    ++report_.layersEntered;
    if (after["layer"] != layer + 1) Violation(after, "the next button led to layer " + after["layer"].dump());
    if (after["step"] != 3 || after["round"] != 1) Violation(after, "the new layer does not wait in round 1");
    // These belong to one layer; the new one starts with exact piles again and no element tried.
    layerHadMonsters_ = false;
    exactPiles_ = true;
    tried_.clear();
    if (after["layer"] == plan_.stopAtLayer) {
      report_.outcome = "layer";
      return false;
    }
    return true;
  }

  // Whether the layer end just read offers a treasure.
  bool OffersTreasure() const {
    // Only the first printed line with texts decides; a name for entry 0 means there is something
    // to take.
    for (auto& p : session_.printed)
      if (p.contains("texts")) return p["texts"].contains("trealist/0/name");
    return false;
  }

  // A card element's or a book's offer: take the card.
  bool TakeOfferedCard(const Json& s) {
    int deck = static_cast<int>(s["deck"].size());
    Json after = Do("click CardGet list/0");
    if (after.is_null()) return false;
    // The checks below use the answer to the click, not this one, which only goes to last_ for the
    // next move.
    Do("run");
    if (static_cast<int>(after["deck"].size()) != deck + 1) Violation(after, "the offered card did not join the deck");
    if (Shown(after, "CardGet")) Violation(after, "the card offer stayed open after its card was taken");
    return true;
  }

  bool EndOnDeath() {
    report_.outcome = "dead";
    return BackAtTheMenu("Dead", "the death");
  }

  bool EndOnGameEnd() {
    report_.outcome = "gameend";
    return BackAtTheMenu("GameEnd", "the game end");
  }

  // The run's end screen confirmed by its OK button: the main menu, the run gone.
  bool BackAtTheMenu(const std::string& view, const std::string& what) {
    // Always returns false, since the run is over; the caller has already set the outcome.
    Json after = Do("frames 15");  // the popup scales in
    if (!after.is_null()) after = Do("click " + view + " okbtn");
    if (!after.is_null()) after = Do("run");
    if (after.is_null()) return false;
    // An exact match, so an end screen still open beside Main is a violation too.
    if (after["screen"] != Json::array({"Main"}))
      Violation(after, "confirming " + what + " does not show the main menu alone");
    // Both the live role and the run stored in the profile must be gone.
    if (!after["role"].is_null() || !after["profile"]["run"].is_null())
      Violation(after, "the ended run is not cleared");
    return false;
  }

  RunPlan plan_;
  DriverSession session_;
  RunReport report_;
  Json last_;  // the answer to the last command (null once the driver stopped)
  Json seen_;  // the last state line seen
  // Whether hand, draw and discard must add up to the deck. A full hand, a card with a non-zero
  // usedtype, a choice or a picked-up element turns it off.
  bool exactPiles_ = true;
  bool layerHadMonsters_ = false;
  bool openedThisTurn_ = false;
  int stalls_ = 0;
  std::set<std::string> tried_;
};
}  // namespace

std::string RunReport::Describe() const {
  std::ostringstream d;
  d << "outcome " << outcome << ", exit " << exitCode << ", layer " << maxLayer << ", turns " << turns << ", "
    << commands.size() << " commands";
  for (auto& e : errors) d << "\n  error: " << e.dump();
  // At most five violations are listed, while driver errors are all shown.
  for (size_t i = 0; i < violations.size() && i < 5; ++i) d << "\n  " << violations[i];
  return d.str();
}

// The report is returned by value, so it outlives the temporary player and its session.
RunReport PlayRun(const RunPlan& plan) { return Player(plan).Play(); }

}  // namespace pelto::test
