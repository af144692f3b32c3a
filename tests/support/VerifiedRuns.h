#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "DriverSession.h"
#include "RankServerProcess.h"
#include "profile/RunRecord.h"

namespace pelto::test {

// Whole runs played through the driver and told to a pelto-rankd, which
// plays them again to verify them.
struct PlayedRun {
  nlohmann::ordered_json end;  // the state on the death screen
  RunRecord record;
  int Score() const { return end["role"]["score"].get<int>(); }
  int Layer() const { return end["layer"].get<int>(); }
};

// A whole seeded run, left on its death screen (nothing reported yet).
PlayedRun PlayRun(DriverSession& d, int seed);
// The body of POST /ReportRunReplay claiming `score` on `layer`.
nlohmann::ordered_json Claim(const RunRecord& rec, int score, int layer);
// The entry of the run's report (POST /ReportRankData), as the game sends it.
nlohmann::ordered_json Entry(const RunRecord& rec, int score, int layer);
platform::HttpResponse Post(const RankServerProcess& s, const char* path, const nlohmann::ordered_json& body);
// The run's entry and its recording told to `s`, as the game does at the death screen.
void Tell(const RankServerProcess& s, const PlayedRun& r);
// The list's entries by player, with their Verified member.
std::map<std::string, nlohmann::ordered_json> Board(const RankServerProcess& s);
// Waits (at most `limitSeconds`) until the player's entry shows Verified; the seconds it took, -1 when it did not.
double WaitVerified(const RankServerProcess& s, const std::string& uid, double limitSeconds = 30);

}  // namespace pelto::test
