#pragma once
#include "PgConn.h"

namespace pelto::rankd {

// The board's tables, created and brought up to this build's version at
// start. The version is a row of rank_schema; the steps run in one
// transaction under an advisory lock, so servers starting together take
// turns and all but the first find nothing to do.
struct PgSchema {
  static constexpr int kVersion = 2;
  static void Migrate(PgConn& conn);  // throws StoreError
};

}  // namespace pelto::rankd
