#include "PgSchema.h"

#include <cstdlib>
#include <string>

#include "RankStore.h"

namespace pelto::rankd {
namespace {
// The lock's key: any number the servers agree on ("pelto" in ASCII).
constexpr const char* kTakeLock = "SELECT pg_advisory_xact_lock(482750542959)";

// Step n brings the schema from version n to n + 1.
constexpr const char* kSteps[PgSchema::kVersion] = {
    // The board; the index serves the list, best score first and ties in the order reached.
    "CREATE SEQUENCE rank_seq;"
    "CREATE TABLE rank (role_uid text PRIMARY KEY, score integer NOT NULL, seq bigint NOT NULL, data text NOT NULL);"
    "CREATE INDEX rank_order ON rank (score DESC, seq);",
    // Per player the best run a server played again and found as reported.
    "CREATE TABLE rank_verified (role_uid text PRIMARY KEY, score integer NOT NULL, layer integer NOT NULL,"
    " role integer NOT NULL);",
};

int Version(PgConn& conn) {
  conn.Exec("CREATE TABLE IF NOT EXISTS rank_schema (version integer NOT NULL)");
  auto res = conn.Exec("SELECT version FROM rank_schema");
  return PQntuples(res.get()) == 0 ? 0 : std::atoi(PQgetvalue(res.get(), 0, 0));
}

void Steps(PgConn& conn) {
  conn.Exec(kTakeLock);
  int have = Version(conn);
  if (have > PgSchema::kVersion)
    throw StoreError("the database's schema is version " + std::to_string(have) + ", newer than this build's " +
                     std::to_string(PgSchema::kVersion));
  if (have == PgSchema::kVersion) return;
  for (int v = have; v < PgSchema::kVersion; ++v) conn.Exec(kSteps[v]);
  std::string set = std::to_string(PgSchema::kVersion);
  conn.Exec(have == 0 ? ("INSERT INTO rank_schema VALUES (" + set + ")").c_str()
                      : ("UPDATE rank_schema SET version = " + set).c_str());
}
}  // namespace

void PgSchema::Migrate(PgConn& conn) {
  conn.Exec("BEGIN");
  try {
    Steps(conn);
    conn.Exec("COMMIT");
  } catch (const StoreError&) {
    conn.RollBackIfOpen();
    throw;
  }
}

}  // namespace pelto::rankd
