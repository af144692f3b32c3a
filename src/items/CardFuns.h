#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace pelto {

class CardData;

// The card the player holds between pick-up and drop, and its valid cells
// (the current world's).
class CardFuns {
 public:
  // The player picked up card: computes CardRange by funtype and marks it.
  static void ShowCardeRange(const std::shared_ptr<CardData>& card);
  // Drop on gridindex: true when the card was played.
  static bool ClickGrid(int gridindex);
  static void CancelCard();

  static std::shared_ptr<CardData>& curCard();
  // The cells it may be played on; none means any cell.
  static std::optional<std::vector<int>>& CardRange();
};

}  // namespace pelto
