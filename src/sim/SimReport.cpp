/*
 * Adds up played runs and writes the sums as JSON or text. The constructor does all the counting
 * in one pass over the runs; ToJson and ToText only read and divide those sums, so their figures
 * agree. A stuck run counts towards runs, battles and frames but towards no win, score, layer or
 * card figure. Until SetTimes gives a time above 0, the speeds come out as 0.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace pelto {
namespace {
// A fraction from the two counts; an empty whole gives 0 instead of a division by zero.
double Rate(long long part, long long whole) { return whole ? static_cast<double>(part) / whole : 0; }

}  // namespace

// The vectors have one slot more than there are layers, so a layer's number is its index; slot 0
// is never printed.
SimReport::SimReport(const std::vector<SimRunData>& runs, int maxLayer)
    : maxLayer_(maxLayer), deaths_(maxLayer + 1), reached_(maxLayer + 1) {
  for (const auto& r : runs) {
    ++runs_;
    battles_ += r.battles;
    frames_ += r.frames;
    stepped_ += r.stepped;
    if (r.stuck) {
      ++stuck_;
      stuckSeeds_.push_back(r.setup.seed);
      // A stuck run has no outcome: counted below, it would pass for a loss and a death on its
      // layer.
      continue;
    }
    wins_ += r.won;
    for (Tally* t : {&all_, &byRoleLevel_[r.setup.role][r.setup.level], &byLevel_[r.setup.level]}) {
      ++t->runs;
      t->wins += r.won;
      t->score += r.score;
      t->layers += r.layer;
    }
    // Clamped to stay inside both vectors. A run lost on layer 3 adds one to reached_ 1, 2 and 3
    // and one to deaths_ 3; a won run adds no death.
    int last = std::clamp(r.layer, 0, maxLayer_);
    for (int l = 1; l <= last; ++l) ++reached_[l];
    if (!r.won) ++deaths_[last];
    // The set counts an id once per run however many copies were taken, so the pick rate cannot
    // pass 1.
    for (auto [ids, into] : {std::pair{&r.cardsTaken, &cards_}, std::pair{&r.treasuresTaken, &treasures_}})
      for (int id : std::set<int>(ids->begin(), ids->end())) {
        ++(*into)[id].runs;
        (*into)[id].wins += r.won;
      }
  }
}

SimReport::Json SimReport::TallyJson(const Tally& t) {
  return Json{{"runs", t.runs},
              {"wins", t.wins},
              {"winrate", Rate(t.wins, t.runs)},
              {"score", Rate(t.score, t.runs)},
              {"layer", Rate(t.layers, t.runs)}};
}

SimReport::Json SimReport::ToJson() const {
  Json j;
  j["runs"] = runs_;
  j["battles"] = battles_;
  j["seconds"] = seconds_;
  j["threads"] = threads_;
  j["wins"] = wins_;
  j["stuck"] = stuck_;
  j["stuckSeeds"] = stuckSeeds_;
  // Stuck runs are left out of the whole: 4 wins in 10 runs, 2 of them stuck, give 4 / 8 = 0.5.
  j["winrate"] = Rate(wins_, runs_ - stuck_);
  j["score"] = Rate(all_.score, all_.runs);
  j["frames"] = frames_;
  j["stepped"] = stepped_;
  j["runsPerSecond"] = seconds_ > 0 ? runs_ / seconds_ : 0;
  j["battlesPerSecond"] = seconds_ > 0 ? battles_ / seconds_ : 0;
  j["runsPerSecondPerThread"] = seconds_ > 0 ? runs_ / seconds_ / threads_ : 0;
  // Started as an object so that no runs give {} here; a default Json would be written as null.
  Json roles = Json::object();
  for (auto& [role, levels] : byRoleLevel_)
    for (auto& [level, t] : levels) roles[std::to_string(role)][std::to_string(level)] = TallyJson(t);
  j["byRole"] = roles;
  Json levels = Json::object();
  for (auto& [level, t] : byLevel_) levels[std::to_string(level)] = TallyJson(t);
  j["byLevel"] = levels;
  Json layers = Json::array();
  for (int l = 1; l <= maxLayer_; ++l)
    layers.push_back(Json{
        {"layer", l}, {"reached", reached_[l]}, {"died", deaths_[l]}, {"killrate", Rate(deaths_[l], reached_[l])}});
  j["layers"] = layers;
  for (auto [name, taken] : {std::pair{"cards", &cards_}, std::pair{"treasures", &treasures_}}) {
    Json list = Json::array();
    for (auto& [id, t] : *taken)
      list.push_back(
          Json{{"id", id}, {"runs", t.runs}, {"pickrate", Rate(t.runs, all_.runs)}, {"winrate", Rate(t.wins, t.runs)}});
    j[name] = list;
  }
  return j;
}

std::string SimReport::ToText() const {
  std::string out;
  char line[256];
  auto add = [&](const char* fmt, auto... v) {
    // Cuts a piece off at 255 characters, so the lists below are added entry by entry.
    std::snprintf(line, sizeof line, fmt, v...);
    out += line;
  };
  add("%d runs (%d stuck), %lld layer battles in %.2f s on %d threads: %.0f runs/s, %.0f battles/s, %.0f runs/s per "
      "thread\n",
      runs_, stuck_, battles_, seconds_, threads_, seconds_ > 0 ? runs_ / seconds_ : 0.0,
      seconds_ > 0 ? battles_ / seconds_ : 0.0, seconds_ > 0 ? runs_ / seconds_ / threads_ : 0.0);
  add("won %d (%.1f %%), average score %.1f, average last layer %.2f; frames %lld, of them stepped %lld\n", wins_,
      100 * Rate(wins_, runs_ - stuck_), Rate(all_.score, all_.runs), Rate(all_.layers, all_.runs), frames_, stepped_);
  if (!stuckSeeds_.empty()) {
    out += "stopped by a guard, seeds:";
    for (auto seed : stuckSeeds_) add(" %u", seed);
    out += "\n";
  }
  out += "win rate by role and difficulty:\n";
  for (auto& [role, levels] : byRoleLevel_) {
    add("  role %d:", role);
    for (auto& [level, t] : levels)
      add("  d%d %5.1f %% of %d (score %.0f)", level, 100 * Rate(t.wins, t.runs), t.runs, Rate(t.score, t.runs));
    out += "\n";
  }
  out += "deaths by layer (died / reached):\n ";
  // Layers no run reached are skipped here, while ToJson lists them with zeros.
  for (int l = 1; l <= maxLayer_; ++l)
    if (reached_[l]) add(" %d:%d/%d", l, deaths_[l], reached_[l]);
  out += "\n";
  for (auto [name, taken] : {std::pair{"cards", &cards_}, std::pair{"treasures", &treasures_}}) {
    add("%s taken (id: runs, win rate of those runs):\n ", name);
    for (auto& [id, t] : *taken) add(" %d:%d/%.0f%%", id, t.runs, 100 * Rate(t.wins, t.runs));
    out += "\n";
  }
  return out;
}

}  // namespace pelto
