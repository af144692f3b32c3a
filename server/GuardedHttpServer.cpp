#include "GuardedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "GuardedStream.h"

namespace pelto::rankd {
namespace {
// The connection the calling worker serves, for handlers that must close it.
thread_local GuardedStream* tStream = nullptr;

// When the connection the calling worker serves was accepted.
thread_local GuardedStream::Clock::time_point tAccepted{};

// httplib's pool, noting when each connection was queued: a connection's
// first request must arrive within the request time of its acceptance, so
// time spent waiting for a worker counts too and a backlog of slow clients
// is gone within the request time.
class StampedPool : public httplib::TaskQueue {
 public:
  explicit StampedPool(int n) : pool_(static_cast<size_t>(n)) {}
  void enqueue(std::function<void()> fn) override {
    pool_.enqueue([fn = std::move(fn), at = GuardedStream::Clock::now()] {
      tAccepted = at;
      fn();
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
};

class CurrentStream {
 public:
  explicit CurrentStream(GuardedStream& s) { tStream = &s; }
  ~CurrentStream() { tStream = nullptr; }
  CurrentStream(const CurrentStream&) = delete;
  CurrentStream& operator=(const CurrentStream&) = delete;
};

bool CarriesBody(const httplib::Request& req) {
  for (const char* m : {"POST", "PUT", "PATCH", "DELETE", "PRI"})
    if (req.method == m) return true;
  return req.has_header("Transfer-Encoding") ||
         (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

// Encodings httplib unpacks (exactly these names), and identity, which
// needs nothing; it would pass any other name on as if unencoded.
bool KnownEncoding(const httplib::Request& req) {
  if (!req.has_header("Content-Encoding")) return true;
  auto e = req.get_header_value("Content-Encoding");
  return e == "gzip" || e == "deflate" || e == "br" || e == "identity";
}

// A connection over the per-address limit: a short answer without waiting
// for the client, then close.
void RefuseConnection(socket_t sock) {
  static const std::string kWhy = "too many connections from this address\n";
  static const std::string kAnswer =
      "HTTP/1.1 429 Too Many Requests\r\nContent-Type: text/plain; charset=utf-8\r\n"
      "Connection: close\r\nContent-Length: " +
      std::to_string(kWhy.size()) + "\r\n\r\n" + kWhy;
  char drop[4096];  // what already came, so that closing is less likely to reset the answer
  for (int i = 0; i < 16 && recv(sock, drop, sizeof drop, MSG_DONTWAIT) > 0; ++i) {
  }
  send(sock, kAnswer.data(), kAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}
}  // namespace

void AnswerLine(httplib::Response& res, int status, const std::string& why) {
  res.status = status;
  res.set_content(why + "\n", "text/plain; charset=utf-8");
}

GuardedHttpServer::GuardedHttpServer(const ConnLimits& limits, int workers)
    : limits_(limits), slots_(limits.perAddress) {
  new_task_queue = [workers] { return new StampedPool(workers); };
  set_payload_max_length(limits.maxBody);
  // Only named in the Keep-Alive answer header; the loop below applies them.
  set_keep_alive_max_count(static_cast<size_t>(limits.keepAliveRequests));
  set_keep_alive_timeout(limits.idleSeconds);
  set_pre_routing_handler([this](const httplib::Request& q, httplib::Response& s) { return ScreenBody(q, s); });
}

void GuardedHttpServer::PostBody(const std::string& path, BodyHandler handler) {
  bodyPaths_.insert(path);
  Post(path,
       [this, handler](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
         std::string body;
         bool overCap = false;
         bool whole = reader([&](const char* data, size_t n) {
           overCap = body.size() + n > limits_.maxBody;
           if (!overCap) body.append(data, n);
           return !overCap;
         });
         if (!whole) return RefuseBody(res, overCap);
         handler(req, body, res);
       });
}

httplib::Server::HandlerResponse GuardedHttpServer::ScreenBody(const httplib::Request& req, httplib::Response& res) {
  if (!CarriesBody(req)) return HandlerResponse::Unhandled;
  bool ours = bodyPaths_.count(req.path) > 0;
  if (ours && KnownEncoding(req)) return HandlerResponse::Unhandled;
  if (tStream) tStream->Refuse();  // the body stays unread: nothing can follow it
  if (ours) AnswerLine(res, 415, "unsupported Content-Encoding (gzip, deflate or br)");
  else AnswerLine(res, 404, "no such request");
  return HandlerResponse::Handled;
}

void GuardedHttpServer::RefuseBody(httplib::Response& res, bool overCap) {
  auto fault = tStream ? tStream->Failure() : GuardedStream::Fault::None;
  if (tStream) tStream->Refuse();
  if (overCap || res.status == 413 || fault == GuardedStream::Fault::TooLarge)
    return AnswerLine(res, 413, "body larger than " + std::to_string(limits_.maxBody) + " bytes");
  if (fault == GuardedStream::Fault::TimedOut)
    return AnswerLine(res, 408, "request took longer than " + std::to_string(limits_.requestSeconds) + " s");
  AnswerLine(res, 400, "body does not match its framing or Content-Encoding");
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  bool served = false;
  {
    GuardedStream strm(sock, limits_);
    served = slots_.Take(strm.PeerAddress());
    if (!served) {
      RefuseConnection(sock);
    } else {
      Serve(strm);
      slots_.Give(strm.PeerAddress());
    }
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return served;
}

void GuardedHttpServer::Serve(GuardedStream& strm) {
  CurrentStream current(strm);
  auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
  for (int n = 1; n <= limits_.keepAliveRequests && strm.WaitForRequest(stopping); ++n) {
    strm.BeginRequest(n == 1 ? tAccepted : GuardedStream::Clock::now());
    bool closed = false;
    bool answered = process_request(strm, n == limits_.keepAliveRequests, closed, nullptr);
    if (strm.Failure() != GuardedStream::Fault::None) return strm.Drain();
    if (!answered || closed) return;
  }
}

}  // namespace pelto::rankd
