#pragma once
#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>

#include "ConnLimits.h"
#include "GuardedHttpServer.h"
#include "RankStore.h"
#include "RateLimiter.h"
#include "ReplayCheck.h"

namespace pelto::rankd {

struct ServerOptions {
  StoreOptions store;
  std::string host = "127.0.0.1";
  int port = 8787;      // 0: any free port
  int rate = 6;         // reports per client address per minute; 0: no limit
  int threads = 0;      // 0: one per core, at least 32 (a worker mostly waits for its client)
  int perAddress = -1;  // connections at once from one address; -1: half the workers; 0: no limit
  ConnLimits conn;      // its perAddress and maxBody are set from the above and the report limits
  // The one web origin ("https://host:port") whose pages may call the board
  // from a browser (CORS); empty: none, the browser then refuses them.
  std::string corsOrigin;
  bool verifiedOnly = false;  // the list holds only runs played again and found as reported
  ReplayOptions replay;       // its threads: 0 for half the cores, at least 1
  std::string tables;         // a folder of tables replacing the shipped ones for the replays
};

// The leaderboard server: POST /ReportRankData stores a report, GET
// /GetRankList answers the best entries as Base64 of gzip of their JSON array,
// each with Verified; POST /ReportRunReplay queues a run's recording, which a
// worker plays again with the game's rules to verify the run.
class RankServer {
 public:
  explicit RankServer(const ServerOptions& opt);  // throws StoreError

  // Binds the address; returns the port, or -1 when it cannot.
  int Bind();
  // Serves until Stop(); false when serving failed.
  bool Listen();
  void Stop() { http_.stop(); }

 private:
  void Report(const httplib::Request& req, const std::string& body, httplib::Response& res);
  void List(const httplib::Request& req, httplib::Response& res);
  void ReportReplay(const httplib::Request& req, const std::string& body, httplib::Response& res);
  void Replayed(const ReplayJob& job, const ReplayResult& r);
  std::shared_ptr<const std::string> EncodedList();
  // CORS: the allowed origin's preflight answered, its answers marked readable.
  void AllowOrigin();

  ServerOptions opt_;
  std::unique_ptr<RankStore> store_;
  RateLimiter limiter_;
  RateLimiter replayLimiter_;
  ReplayPool replays_;
  GuardedHttpServer http_;

  std::mutex cacheMu_;
  std::shared_ptr<const std::string> cache_;  // the list as of cacheVersion_
  uint64_t cacheVersion_ = 0;
};

}  // namespace pelto::rankd
