#pragma once

namespace pelto {

// What a layer's generation assumes of the tables: the layer's row, a map
// skill for the difficulty, a monster of every requested grade, the exits,
// and at most 16 units on the grid. Checked before a battle starts, so a
// layer is never generated half-way.
class LayerCheck {
 public:
  // Throws platform::ContentError naming the table, the layer and the problem.
  // shopRate is the run's chance of a shop on this layer.
  static void Check(int layer, int level, int shopRate);
  // The most units a layer can place, over every element count it may draw.
  static int MaxUnits(int layer, bool shop);
};

}  // namespace pelto
