#include "PgConn.h"

#include "DbAddress.h"
#include "RankStore.h"

namespace pelto::rankd {
namespace {
// Notices ("already exists, skipping") are not errors; they stay off the log.
void QuietNotices(void*, const char*) {}

// libpq's message without its trailing newline, and without the password
// should libpq ever quote the address.
std::string Message(PGconn* conn, const std::string& address) {
  std::string m = PQerrorMessage(conn);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return RedactIn(m, address);
}
}  // namespace

PgConn::PgConn(const std::string& address, const char* appName) : address_(address) {
  // Later keys override earlier ones: the address may set its own time-out.
  const char* keys[] = {"connect_timeout", "dbname", "application_name", nullptr};
  const char* values[] = {"5", address.c_str(), appName, nullptr};
  conn_ = PQconnectdbParams(keys, values, 1);
  if (!conn_) throw StoreError("out of memory");
  if (PQstatus(conn_) != CONNECTION_OK) ConnectFailed("cannot connect");
  PQsetNoticeProcessor(conn_, QuietNotices, nullptr);
  try {
    SetUp();
  } catch (const StoreError&) {
    PQfinish(conn_);
    throw;
  }
}

// A stalled database answers a report with an error instead of holding its worker.
void PgConn::SetUp() { Exec("SET statement_timeout = '5s'"); }

PgConn::~PgConn() { PQfinish(conn_); }

void PgConn::ConnectFailed(const std::string& what) {
  std::string msg = Message(conn_, address_);
  PQfinish(conn_);
  throw StoreError(what + (msg.empty() ? "" : ": " + msg));
}

PgResult PgConn::Checked(PGresult* r, const char* what) {
  PgResult res(r);
  auto status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return res;
  std::string msg = res ? PQresultErrorMessage(res.get()) : "";
  while (!msg.empty() && msg.back() == '\n') msg.pop_back();
  if (msg.empty()) msg = Message(conn_, address_);
  throw StoreError(std::string(what) + ": " + msg);
}

void PgConn::Prepare(const char* name, const char* sql) {
  Checked(PQprepare(conn_, name, sql, 0, nullptr), name);
  prepared_.emplace_back(name, sql);
}

PgResult PgConn::Exec(const char* sql) { return Checked(PQexec(conn_, sql), sql); }

// A link found cut (the database restarted, the connection was ended) is
// opened again and the statement sent once more: every statement here may
// run twice (a report's score only rises).
PgResult PgConn::Run(const char* name, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  for (auto& p : params) values.push_back(p.c_str());
  auto send = [&] {
    return PQexecPrepared(conn_, name, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
  };
  PgResult first(send());
  auto status = PQresultStatus(first.get());
  if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) return first;
  if (PQstatus(conn_) == CONNECTION_OK || !Ready()) return Checked(first.release(), name);
  return Checked(send(), name);
}

void PgConn::RollBackIfOpen() {
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) PQclear(PQexec(conn_, "ROLLBACK"));
}

bool PgConn::Ready() {
  if (PQstatus(conn_) == CONNECTION_OK) return true;
  PQreset(conn_);
  if (PQstatus(conn_) != CONNECTION_OK) return false;
  try {
    SetUp();
    for (auto& [name, sql] : prepared_) Checked(PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr), name.c_str());
  } catch (const StoreError&) {
    return false;
  }
  return true;
}

}  // namespace pelto::rankd
