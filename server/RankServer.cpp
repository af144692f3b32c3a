#include "RankServer.h"

#include <iostream>
#include <thread>

#include "RankCheck.h"
#include "app/Util.h"

namespace pelto::rankd {
namespace {
void Refuse(httplib::Response& res, int status, const std::string& why) {
  res.status = status;
  res.set_content(why + "\n", "text/plain; charset=utf-8");
}
}  // namespace

RankServer::RankServer(const ServerOptions& opt) : opt_(opt), store_(opt.db, opt.top), limiter_(opt.rate) {
  int threads = opt.threads > 0 ? opt.threads : static_cast<int>(std::max(4u, std::thread::hardware_concurrency()));
  http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http_.set_tcp_nodelay(true);
  http_.set_payload_max_length(RankLimits::kMaxBody);
  http_.set_keep_alive_max_count(100000);
  http_.set_keep_alive_timeout(1);  // also how long a stop waits for an idle connection
  http_.set_read_timeout(5, 0);
  http_.set_write_timeout(5, 0);
  http_.Post("/ReportRankData", [this](const httplib::Request& q, httplib::Response& s) { Report(q, s); });
  http_.Get("/GetRankList", [this](const httplib::Request& q, httplib::Response& s) { List(q, s); });
  // Refusals made by the HTTP layer itself get a one-line reason too.
  http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413) Refuse(res, 400, "body larger than 65536 bytes");
    else Refuse(res, res.status, "request refused (HTTP " + std::to_string(res.status) + ")");
  });
  http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string why = "internal error";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      std::cerr << "pelto-rankd: " << e.what() << std::endl;
    } catch (...) {
    }
    Refuse(res, 500, why);
  });
}

int RankServer::Bind() {
  if (opt_.port == 0) return http_.bind_to_any_port(opt_.host);
  return http_.bind_to_port(opt_.host, opt_.port) ? opt_.port : -1;
}

bool RankServer::Listen() { return http_.listen_after_bind(); }

void RankServer::Report(const httplib::Request& req, httplib::Response& res) {
  if (!limiter_.Allow(req.remote_addr)) return Refuse(res, 429, "too many reports from this address; wait a minute");
  std::string why;
  auto data = ParseReport(req.body, why);
  if (!data) return Refuse(res, 400, why);
  bool changedTop = false;
  auto outcome = store_.Report(*data, changedTop);
  if (changedTop) {
    std::lock_guard lock(cacheMu_);
    cache_.reset();
  }
  res.set_content(outcome == RankStore::Outcome::Stored ? "stored\n" : "kept\n", "text/plain; charset=utf-8");
}

std::shared_ptr<const std::string> RankServer::EncodedList() {
  std::lock_guard lock(cacheMu_);
  if (cache_) return cache_;
  nlohmann::ordered_json list = store_.Top(opt_.top);
  std::string text = list.dump();
  cache_ = std::make_shared<const std::string>(StringUtils::Base64Encode(Util::CompressBytes(Bytes(text.begin(), text.end()))));
  return cache_;
}

void RankServer::List(const httplib::Request&, httplib::Response& res) {
  auto body = EncodedList();
  res.set_content(*body, "text/plain; charset=utf-8");
}

}  // namespace pelto::rankd
