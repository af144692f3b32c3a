#pragma once
#include <memory>
#include <nlohmann/json.hpp>

namespace pelto {

class BattleUnitData;
class PlayerInfo;
class RoleData;

// The layer in progress as the save holds it (the profile's "Layer"), so
// that continuing resumes at exactly the point of the save:
//   {"V":1, "Rng": generator state, "Frame": frame clock,
//    "Board": the grid, units, piles and counters}
// The save's Role is the role at the same point. With a board it was taken in an idle
// turn of the role (nothing playing, no card held) and the battle goes on
// from there; without one it is the layer's entry, and the layer is built
// again from the very same numbers. Saved while anything plays, the save
// holds the last such point of this layer (its entry, or the point it was
// resumed from), never a mix.
class LayerSnapshot {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr int kVersion = 1;

  // The fall-back point of a layer about to be built (taken before its
  // generation): {"Layer": snapshot, "Role": the role}.
  static Json Entry(const RoleData& role);
  // The current battle's snapshot for a save, into player.Layer. Outside a
  // battle of this run the loaded one is kept as it is.
  static void Refresh(PlayerInfo& player);

  // The main menu's continue with a snapshot: the battle resumes (a board) or the layer is
  // entered from the same generator state. False (logged, nothing changed)
  // when the snapshot cannot be used; the caller then enters as without one.
  static bool Continue(PlayerInfo& player);

  // Saved buffs come back as plain records: each is made live again for its
  // unit, without re-applying what it did to the attributes (already saved).
  static void LiveBuffs(BattleUnitData& unit);
};

}  // namespace pelto
