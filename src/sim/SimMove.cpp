#include "sim/SimMove.h"

namespace pelto {

std::string ToString(const SimMove& move) {
  static const char* const kWords[] = {"tap",          "play",  "strike", "endturn", "takecard",
                                       "taketreasure", "next",  "pick",   "buycard", "buytreasure",
                                       "use",          "close", "revive", "decline"};
  std::string s = kWords[static_cast<int>(move.kind)];
  if (move.a >= 0) s += " " + std::to_string(move.a);
  if (move.b >= 0) s += " " + std::to_string(move.b);
  for (int p : move.picks) s += " " + std::to_string(p);
  return s;
}

}  // namespace pelto
