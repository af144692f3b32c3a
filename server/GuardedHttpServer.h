#pragma once
#include <httplib.h>

#include <functional>
#include <set>
#include <string>

#include "AddressSlots.h"
#include "ConnLimits.h"

namespace pelto::rankd {

class GuardedStream;

// Answers `status` with a one-line plain-text reason.
void AnswerLine(httplib::Response& res, int status, const std::string& why);

// cpp-httplib's server with its connection loop replaced: every request has
// a deadline and a byte budget (GuardedStream), a connection serves a bounded
// number of requests and waits a bounded time between them, and one address
// holds a bounded number of workers. Bodies are read only through PostBody,
// capped after any Content-Encoding is undone; other requests with a body,
// and bodies in an unknown encoding, are refused unread.
class GuardedHttpServer : public httplib::Server {
 public:
  using BodyHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

  // Serves on `workers` threads, one connection each at a time.
  GuardedHttpServer(const ConnLimits& limits, int workers);

  // POST `path`: `handler` gets the whole body, at most maxBody bytes.
  void PostBody(const std::string& path, BodyHandler handler);

 private:
  bool process_and_close_socket(socket_t sock) override;
  void Serve(GuardedStream& strm);
  // Refuses, before it is read, a body sent to a path that takes none or in
  // an encoding that cannot be undone.
  httplib::Server::HandlerResponse ScreenBody(const httplib::Request& req, httplib::Response& res);
  void RefuseBody(httplib::Response& res, bool overCap);

  ConnLimits limits_;
  AddressSlots slots_;
  std::set<std::string> bodyPaths_;
};

}  // namespace pelto::rankd
