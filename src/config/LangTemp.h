#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A word of the game's texts, by number.
struct LangTemp : ConfigBaseTemp {
  std::string word;

  template <class R>
  void Fields(R& r) {
    r.Text("word", word);
  }

  // The word of record id; empty (and the table's "key not found" line) when missing.
  static std::string Get(int id);
  // The word with every "$" replaced by value as plain text (tips, banners, messages).
  static std::string Format(int id, const std::string& value);
  static std::string Format(int id, int value);
  // The word with "$0", "$1", ... replaced by values[i] as plain text (the leaderboard details).
  static std::string FormatNumbered(int id, const std::vector<std::string>& values);
};

}  // namespace pelto
