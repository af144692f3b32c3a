#pragma once
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

namespace pelto::rankd {

struct PgResultFree {
  void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, PgResultFree>;

// One libpq connection, used by one thread at a time, with its prepared
// statements (prepared again after a reconnect). Every failure is a
// StoreError; its text never holds the address's password.
class PgConn {
 public:
  // Connects to `address`, naming itself `appName` to the server.
  PgConn(const std::string& address, const char* appName);  // throws StoreError
  ~PgConn();
  PgConn(const PgConn&) = delete;
  PgConn& operator=(const PgConn&) = delete;

  // Prepares `sql` as `name` on this connection, now and after each reconnect.
  void Prepare(const char* name, const char* sql);
  // Runs statements without parameters (set-up, transactions).
  PgResult Exec(const char* sql);
  // Runs the prepared `name` with text parameters.
  PgResult Run(const char* name, const std::vector<std::string>& params);
  // Ends a transaction a failed statement left open.
  void RollBackIfOpen();
  // Whether the link is up, reconnecting once when it was lost.
  bool Ready();
  PGconn* Raw() { return conn_; }

 private:
  [[noreturn]] void ConnectFailed(const std::string& what);
  void SetUp();
  PgResult Checked(PGresult* r, const char* what);

  std::string address_;
  PGconn* conn_ = nullptr;
  std::vector<std::pair<std::string, std::string>> prepared_;  // name, sql
};

}  // namespace pelto::rankd
