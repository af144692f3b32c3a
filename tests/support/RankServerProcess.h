#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "platform/Http.h"

namespace pelto::test {

// A real pelto-rankd on 127.0.0.1 and a port the system picks, with its
// database in a temporary folder (or `db` when given: a file or a
// postgresql:// address). Stopped with SIGTERM when the object dies, which
// then passes on what it wrote to standard error.
class RankServerProcess {
 public:
  explicit RankServerProcess(const std::vector<std::string>& args = {}, const std::string& db = "");
  ~RankServerProcess();
  RankServerProcess(const RankServerProcess&) = delete;
  RankServerProcess& operator=(const RankServerProcess&) = delete;

  static bool Built();  // false when the build has no server (no cpp-httplib or SQLite)
  bool Running() const { return port_ > 0; }
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::string& Db() const { return db_; }
  // What the server wrote to standard error so far.
  std::string Errors() const;
  // The server's peak resident memory so far (VmHWM), in KiB; -1 when unknown.
  long PeakRssKiB() const;
  // Starts the peak over from the present size (where the kernel allows it).
  void ResetPeakRss() const;
  // Stops the server and waits for it; returns its exit status.
  int Stop();
  // Kills the server at once (SIGKILL), as a crash or a power-off of the
  // process would, and waits for it.
  void Kill();

 private:
  TempDir dir_;
  std::string db_;
  pid_t pid_ = -1;
  int port_ = -1;
};

// In a test: skips it when the build has no server, fails it when `s` did not start.
#define REQUIRE_SERVER(s)                                                           \
  if (!::pelto::test::RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd"; \
  ASSERT_TRUE((s).Running())

// One request through the curl backend, waited for (tests only).
platform::HttpResponse HttpSync(platform::HttpRequest req);
platform::HttpResponse HttpPostSync(const std::string& url, const std::string& body);
platform::HttpResponse HttpGetSync(const std::string& url);

// A port nothing listens on (bound, then released).
int ClosedPort();

}  // namespace pelto::test
