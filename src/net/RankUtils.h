#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/Outlets.h"
#include "net/RankData.h"

namespace pelto {

// Why a list request brought no list, as the leaderboard screen tells it.
enum class RankFailure {
  Unreachable,  // no connection, or it broke before an answer
  TimedOut,     // no whole answer within the client's time-out
  BadAnswer,    // an answer that is not a list: an error status, too large, or not decodable
};

// The leaderboard exchange: reporting a finished run and fetching the list.
// The record's side (address, entry, decoding) is the rules' and needs no
// network (RankUtils.cpp); sending and fetching are the shell's, over its HTTP
// manager (RankReport.cpp).
class RankUtils {
 public:
  static constexpr const char* getRankUrl = "GetRankList";
  static constexpr const char* reportRandUrl = "ReportRankData";
  static constexpr const char* reportReplayUrl = "ReportRunReplay";
  static constexpr const char* kDefaultServerUrl = "http://127.0.0.1:8787/";
  // Preference key of the server's base address.
  static constexpr const char* kServerUrlKey = "Pelto_RankServerUrl";
  // A leaderboard list is a few hundred entries; anything far larger is refused.
  static constexpr size_t kMaxListBytes = 4u << 20;

  // The base address: the preference when set, else the default; always
  // ending with "/".
  static std::string ServerUrl();
  static void SetServerUrl(const std::string& url);  // stores the preference

  // The entry of the run in progress, from the profile and the battle.
  static RankData CreateRank();
  // Reports the run in progress (CreateRank); nothing without a profile.
  static void ReportRankData();
  // Posts `rank`; a 2xx answer with the server's acknowledgement ("stored",
  // "kept" or nothing) shows the confirmation tip. Anything else is only logged.
  static void ReportRankData(const RankData& rank);
  // Posts the run in progress's recording with its claim (role, score,
  // layer), for the server to play it again; only logged, never awaited.
  // Nothing for a run without a recording (it stays unverified).
  static void ReportRunReplay();
  // The rules' rank outlet: reports the run in progress as above, then its recording.
  static RankOutlet& Outlet();
  // Hands the answer's text to `callback`; on failure it never runs and
  // `onFail` (when given) is told why.
  static void GetRankList(std::function<void(const std::string&)> callback,
                          std::function<void(RankFailure)> onFail = nullptr);
  // The list in an answer: Base64 of gzip of a JSON array of entries. Empty
  // for an empty answer; none, with the reason logged, for one that does not decode.
  static std::optional<std::vector<RankData>> ReadRankList(const std::string& text);
  // As ReadRankList, an answer that does not decode giving an empty list.
  static std::vector<RankData> DecodeRankList(const std::string& text);
};

}  // namespace pelto
