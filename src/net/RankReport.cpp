#include "net/RankUtils.h"

#include "app/AppMain.h"
#include "items/RunCalls.h"
#include "net/HttpNetManager.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/RunRecord.h"

namespace pelto {
namespace {
// Its packed form (Base64 of gzip) is far smaller than the list, so the same
// bound caps the bytes taken from the network before anything is unpacked.
constexpr size_t kMaxListReplyBytes = RankUtils::kMaxListBytes;
constexpr int kReportedTip = 37;  // "reported" word

// The server acknowledges a report with one word; an empty answer is taken as
// an acknowledgement too. Anything else (a portal's page, an error page with a
// 2xx status) means the report was not taken.
bool IsReportAnswer(const std::string& answer) {
  std::string word = answer.substr(0, answer.find_last_not_of(" \r\n") + 1);
  return word.empty() || word == "stored" || word == "kept";
}

HttpNetManager* Net() {
  auto* net = AppMain::Inst().HttpNetMgr();
  if (!net) platform::Log::Error("HttpNetManager is not registered");
  return net;
}
}  // namespace

void RankUtils::ReportRankData() {
  if (!GameData::Player()) {
    platform::Log::Error("ReportRankData: no profile loaded");
    return;
  }
  ReportRankData(CreateRank());
}

void RankUtils::ReportRankData(const RankData& rank) {
  auto* net = Net();
  if (!net) return;
  net->HttpPost(ServerUrl() + reportRandUrl,
                nlohmann::ordered_json(rank).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                [](const std::string& answer) {
                  if (!IsReportAnswer(answer)) {
                    platform::Log::Error("ReportRankData: the server did not take the report: " +
                                         platform::Log::Excerpt(answer));
                    return;
                  }
                  RunCalls::ShowTip(kReportedTip);
                });
}

void RankUtils::ReportRunReplay() {
  RunRecord* record = RunRecorder::Current();
  if (!record || record->seed < 0) {
    platform::Log::Info("ReportRunReplay: the run has no recording and stays unverified");
    return;
  }
  auto* net = Net();
  if (!net) return;
  RankData rank = CreateRank();
  nlohmann::ordered_json body = {{"RoleUid", rank.RoleUid},
                                 {"RoleId", rank.RoleId},
                                 {"Score", rank.Score},
                                 {"GameLayer", rank.GameLayer},
                                 {"Replay", record->Pack()}};
  net->HttpPost(ServerUrl() + reportReplayUrl, body.dump(), [](const std::string& answer) {
    platform::Log::Info("ReportRunReplay: " + platform::Log::Excerpt(answer));
  });
}

RankOutlet& RankUtils::Outlet() {
  struct Report : RankOutlet {
    void ReportRun() override {
      RankUtils::ReportRankData();
      RankUtils::ReportRunReplay();
    }
  };
  static Report report;
  return report;
}

void RankUtils::GetRankList(std::function<void(const std::string&)> callback, std::function<void(RankFailure)> onFail) {
  auto* net = Net();
  if (!net) {
    if (onFail) onFail(RankFailure::Unreachable);
    return;
  }
  HttpNetManager::FailCallback failed;
  if (onFail)
    failed = [onFail = std::move(onFail)](const platform::HttpResponse& res) {
      // A status means the server answered, only not with a list.
      onFail(res.timedOut      ? RankFailure::TimedOut
             : res.status != 0 ? RankFailure::BadAnswer
                               : RankFailure::Unreachable);
    };
  net->HttpGet(ServerUrl() + getRankUrl, std::move(callback), kMaxListReplyBytes, std::move(failed));
}

}  // namespace pelto
