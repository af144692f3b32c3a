#pragma once
#include <stdexcept>
#include <string>

namespace pelto::platform {

// Content that cannot be used (a table, a package, a file the game ships).
// Thrown at the edge where it is found; the window shows it in a message box
// and exits, the driver prints it as its error line and exits 2. Game rules
// never throw it across the frame loop for a refused move.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pelto::platform
