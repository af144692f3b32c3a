/*
 * Chooses the store by the form of the configured address: SQLite unless it reads as PostgreSQL,
 * which a build lacking that support answers with a StoreError.
 */
#include "DbAddress.h"
#include "RankStore.h"
#include "SqliteRankStore.h"
#ifdef PELTO_RANKD_PG
#include "PgRankStore.h"
#endif

namespace pelto::rankd {

std::unique_ptr<RankStore> OpenRankStore(const StoreOptions& opt) {
  if (!IsPostgresAddress(opt.db)) return std::make_unique<SqliteRankStore>(opt.db, opt.top);
#ifdef PELTO_RANKD_PG
  return std::make_unique<PgRankStore>(opt);
#else
  throw StoreError("this pelto-rankd was built without PostgreSQL (install libpq-dev and build again)");
#endif
}

}  // namespace pelto::rankd
