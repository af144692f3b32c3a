#include "config/TableChecker.h"

namespace pelto {

std::vector<std::string> TableChecker::RunAll() {
  std::vector<std::string> problems;
  // Each area's check is added here as it lands.
  return problems;
}

}  // namespace pelto
