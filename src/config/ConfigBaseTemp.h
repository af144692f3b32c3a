#pragma once

namespace pelto {

// Base of every configuration record: the key of the record in its table.
// Each record type lists its fields once, in `Fields(r)`, as (JSON key, member)
// pairs; the table reader walks that list (see FieldReader).
struct ConfigBaseTemp {
  int id = 0;
};

}  // namespace pelto
