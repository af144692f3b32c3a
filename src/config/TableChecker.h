#pragma once
#include <string>
#include <vector>

#include "config/TemplateTraits.h"

namespace pelto {

// The tables' part of `pelto-headless --check` (the driver adds the screens'
// BindingCheck). Each part of the game that puts an assumption on the data has
// a check function next to the code that makes the assumption; RunAll calls
// them all. A check appends lines of the form "table id field: problem".
class TableChecker {
 public:
  // Runs every check once on the registered tables (start-up must have run);
  // a table that cannot be read throws ContentError. templates answers what
  // the ability factories register.
  static std::vector<std::string> RunAll(const TemplateLookup& templates);
};

}  // namespace pelto
