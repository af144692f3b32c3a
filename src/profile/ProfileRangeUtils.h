#pragma once
#include <string>

namespace pelto {

class PlayerInfo;

// Values a well-formed save can still hold out of range, checked once it is
// read: a layer the tables do not have, an unknown difficulty or role,
// negative money. Left as they are, every continue would fail.
class ProfileRangeUtils {
 public:
  // Why the saved run cannot be continued; empty when it can or there is none.
  static std::string RunProblem(const PlayerInfo& player);
  // Brings a loaded profile into range, logging each change: a run that
  // cannot be continued is dropped, negative money and impossible per-role
  // layer records are reset, the rest is kept. True when a run was dropped.
  static bool Mend(PlayerInfo& player);
};

}  // namespace pelto
