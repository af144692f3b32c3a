#pragma once

namespace pelto {

struct BookTemp;

// The book element: one row of the book table drawn by rate, then its effect.
class BookFuns {
 public:
  static bool UseBook();
  // The row drawn by weight (exposed for tests); null when no row has weight.
  static const BookTemp* DrawBook();
  static void ApplyBook(const BookTemp& book);
};

}  // namespace pelto
