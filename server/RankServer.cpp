#include "RankServer.h"

#include <sys/socket.h>

#include <iostream>
#include <thread>

#include "RankCheck.h"
#include "app/Util.h"
#include "platform/Assets.h"

namespace pelto::rankd {
namespace {
int Workers(const ServerOptions& opt) {
  return opt.threads > 0 ? opt.threads : static_cast<int>(std::max(32u, std::thread::hardware_concurrency()));
}

// The connection limits with their defaults filled in.
ConnLimits Limits(const ServerOptions& opt) {
  ConnLimits l = opt.conn;
  l.maxBody = RankLimits::kMaxBody;
  l.perAddress = opt.perAddress >= 0 ? opt.perAddress : std::max(1, Workers(opt) / 2);
  return l;
}

ReplayOptions ReplayOpts(const ServerOptions& opt) {
  ReplayOptions r = opt.replay;
  if (r.threads <= 0) r.threads = std::max(1u, std::thread::hardware_concurrency() / 2);
  return r;
}

// The tables the replays play on: the shipped ones, or those of --tables.
const ServerOptions& WithTables(const ServerOptions& opt) {
  if (!opt.tables.empty()) platform::Assets::Inst().SetConfigOverride(opt.tables);
  return opt;
}
}  // namespace

RankServer::RankServer(const ServerOptions& opt)
    : opt_(WithTables(opt)),
      store_(OpenRankStore(opt.store)),
      limiter_(opt.rate),
      replayLimiter_(opt.rate),
      replays_(ReplayOpts(opt), [this](const ReplayJob& j, const ReplayResult& r) { Replayed(j, r); }),
      http_(Limits(opt), Workers(opt)) {
  http_.set_tcp_nodelay(true);
  http_.PostBody("/ReportRunReplay", [this](const httplib::Request& q, const std::string& body, httplib::Response& s) {
    ReportReplay(q, body, s);
  });
  http_.PostBody("/ReportRankData", [this](const httplib::Request& q, const std::string& body, httplib::Response& s) {
    Report(q, body, s);
  });
  http_.Get("/GetRankList", [this](const httplib::Request& q, httplib::Response& s) { List(q, s); });
  if (!opt_.corsOrigin.empty()) AllowOrigin();
  // Refusals made by the HTTP layer itself get a one-line reason too.
  http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) AnswerLine(res, res.status, "request refused (HTTP " + std::to_string(res.status) + ")");
  });
  http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string why = "internal error";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      std::cerr << "pelto-rankd: " << e.what() << std::endl;
    } catch (...) {
    }
    AnswerLine(res, 500, why);
  });
}

void RankServer::AllowOrigin() {
  // A browser sends the page's origin; only that one origin is named back.
  // Other origins get answers without the header, which their browser keeps
  // from the page.
  auto fromAllowed = [this](const httplib::Request& q) { return q.get_header_value("Origin") == opt_.corsOrigin; };
  http_.set_post_routing_handler([this, fromAllowed](const httplib::Request& q, httplib::Response& s) {
    s.set_header("Vary", "Origin");
    if (fromAllowed(q)) s.set_header("Access-Control-Allow-Origin", opt_.corsOrigin);
  });
  // The game's POST carries Content-Type: application/json, so the browser asks first.
  auto preflight = [fromAllowed](const httplib::Request& q, httplib::Response& s) {
    if (!fromAllowed(q)) return AnswerLine(s, 403, "origin not allowed");
    s.status = 204;
    s.set_header("Access-Control-Allow-Methods", "GET, POST");
    s.set_header("Access-Control-Allow-Headers", "Content-Type");
    s.set_header("Access-Control-Max-Age", "600");
  };
  http_.Options("/ReportRankData", preflight);
  http_.Options("/GetRankList", preflight);
  http_.Options("/ReportRunReplay", preflight);
}

int RankServer::Bind() {
  // cpp-httplib listens with a queue of 5 pending connections: clients that
  // open a connection per request overflow it, and each refused opening
  // costs its client a second or more. The socket is taken as it is made
  // and listened on again with the system's largest queue.
  int sock = -1;
  http_.set_socket_options([&sock](socket_t s) {
    httplib::default_socket_options(s);
    sock = s;
  });
  int port = opt_.port == 0                             ? http_.bind_to_any_port(opt_.host)
             : http_.bind_to_port(opt_.host, opt_.port) ? opt_.port
                                                        : -1;
  http_.set_socket_options(httplib::default_socket_options);
  if (port > 0 && listen(sock, SOMAXCONN) != 0) return -1;
  return port;
}

bool RankServer::Listen() { return http_.listen_after_bind(); }

void RankServer::Report(const httplib::Request& req, const std::string& body, httplib::Response& res) {
  if (!limiter_.Allow(req.remote_addr))
    return AnswerLine(res, 429, "too many reports from this address; wait a minute");
  std::string why;
  auto data = ParseReport(body, why);
  if (!data) return AnswerLine(res, 400, why);
  RankStore::Outcome outcome;
  try {
    outcome = store_->Report(*data);
  } catch (const StoreError& e) {
    // Nothing was stored (a full disk, say): the client may send it again.
    std::cerr << "pelto-rankd: " << e.what() << std::endl;
    return AnswerLine(res, 503, "the board cannot store reports now; try again later");
  }
  res.set_content(outcome == RankStore::Outcome::Stored ? "stored\n" : "kept\n", "text/plain; charset=utf-8");
}

void RankServer::ReportReplay(const httplib::Request& req, const std::string& body, httplib::Response& res) {
  if (!replayLimiter_.Allow(req.remote_addr))
    return AnswerLine(res, 429, "too many reports from this address; wait a minute");
  std::string why;
  auto job = ParseReplayReport(body, replays_.Tables(), opt_.replay, why);
  if (!job) return AnswerLine(res, 400, why);
  if (!replays_.Submit(std::move(*job)))
    return AnswerLine(res, 503, "the board is checking many runs; try again later");
  res.status = 202;
  res.set_content("queued\n", "text/plain; charset=utf-8");
}

void RankServer::Replayed(const ReplayJob& job, const ReplayResult& r) {
  const bool same = r.ended && r.score == job.score && r.layer == job.layer && r.role == job.role;
  if (!same) {
    std::cerr << "pelto-rankd: the run of " << job.uid << " is not verified: it claims score " << job.score
              << " on layer " << job.layer << ", the replay "
              << (r.ended ? "ends with score " + std::to_string(r.score) + " on layer " + std::to_string(r.layer)
                          : r.why)
              << std::endl;
    return;
  }
  try {
    store_->MarkVerified(job.uid, {job.score, job.layer, job.role});
  } catch (const StoreError& e) {
    std::cerr << "pelto-rankd: " << e.what() << std::endl;
  }
}

std::shared_ptr<const std::string> RankServer::EncodedList() {
  // Outside the lock: on PostgreSQL this may read the list from the
  // database, and the other readers go on with the list they have.
  uint64_t version = store_->TopVersion();
  std::lock_guard lock(cacheMu_);
  // Versions only rise: a list built for a later one is at least as new.
  if (cache_ && cacheVersion_ >= version) return cache_;
  cacheVersion_ = version;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const RankData& r : store_->Top(opt_.store.top)) {
    const bool ok = store_->Verified(r);
    if (opt_.verifiedOnly && !ok) continue;
    nlohmann::ordered_json e = r;
    e["Verified"] = ok;
    list.push_back(std::move(e));
  }
  std::string text = list.dump();
  cache_ = std::make_shared<const std::string>(
      StringUtils::Base64Encode(Util::CompressBytes(Bytes(text.begin(), text.end()))));
  return cache_;
}

void RankServer::List(const httplib::Request&, httplib::Response& res) {
  auto body = EncodedList();
  res.set_content(*body, "text/plain; charset=utf-8");
}

}  // namespace pelto::rankd
