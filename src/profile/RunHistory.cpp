/*
 * Keeps the list of finished runs as a JSON array in its own save file. RecordCurrentRun copies
 * the figures out of the run state, so it has to be called while that state still exists, and
 * hands them to Add. Add loads the list, puts the new run in front, cuts the tail and writes the
 * whole list again.
 */
#include "profile/RunHistory.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "app/AppConst.h"
#include "app/Util.h"
#include "items/RoleExData.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveStore.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
using Json = nlohmann::json;

// The game's clock (the driver fixes it), in local time.
std::string Now() {
  std::time_t t = static_cast<std::time_t>(Util::GetTime() / 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  return buf;
}

SaveStore Store() { return SaveStore(AppConst::SavePath(), RunHistory::FileName); }

Json ToJson(const FinishedRunData& r) {
  return Json{{"role", r.role}, {"level", r.level}, {"layer", r.layer}, {"score", r.score},
              {"seed", r.seed}, {"won", r.won},     {"date", r.date}};
}

// A record with a member of the wrong kind is skipped, not the whole list.
bool FromJson(const Json& j, FinishedRunData& r) {
  if (!j.is_object()) return false;
  // The kind is tested before get, so 3.5 or "3" refuses the record instead of being converted or
  // throwing.
  auto num = [&](const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
  };
  auto won = j.find("won");
  auto date = j.find("date");
  if (won == j.end() || !won->is_boolean() || date == j.end() || !date->is_string()) return false;
  r.won = won->get<bool>();
  r.date = date->get<std::string>();
  // A failure here leaves r partly filled, so the caller has to discard it.
  return num("role", r.role) && num("level", r.level) && num("layer", r.layer) && num("score", r.score) &&
         num("seed", r.seed);
}
}  // namespace

std::vector<FinishedRunData> RunHistory::Load() {
  std::string text = Store().Read([](const std::string& t, std::string& why) {
    // With exceptions off, malformed text parses to a discarded value, which is no array; the
    // store then turns to its backup.
    if (Json::parse(t, nullptr, false).is_array()) return true;
    why = "it is not a JSON list";
    return false;
  });
  std::vector<FinishedRunData> runs;
  if (text.empty()) return runs;
  // This parse can throw, but Read hands back only text that passed the check above.
  for (const Json& j : Json::parse(text)) {
    FinishedRunData r;
    if (FromJson(j, r)) runs.push_back(r);
    // Skipped records do not count towards the limit: of 51 entries with one malformed, 50 are
    // still listed.
    if (runs.size() == kMaxRuns) break;
  }
  return runs;
}

bool RunHistory::Add(FinishedRunData run) {
  if (run.date.empty()) run.date = Now();
  std::vector<FinishedRunData> runs = Load();
  runs.insert(runs.begin(), run);
  // The new run is already at the front, so with 50 kept runs it is the oldest that falls off.
  if (runs.size() > kMaxRuns) runs.resize(kMaxRuns);
  Json list = Json::array();
  for (const FinishedRunData& r : runs) list.push_back(ToJson(r));
  return Store().Write(list.dump());
}

bool RunHistory::RecordCurrentRun(bool won) {
  const auto& role = GameData::Player() ? GameData::Player()->Role : nullptr;
  if (!role || !role->Exdata) {
    platform::Log::Error("run history: no run to record");
    return false;
  }
  FinishedRunData r;
  r.role = role->UnitId;
  r.level = role->GameLevel;
  r.layer = role->GameLayer;
  r.score = role->Exdata->Score();
  r.seed = role->Exdata->Seed;
  r.won = won;
  return Add(r);
}

}  // namespace pelto
