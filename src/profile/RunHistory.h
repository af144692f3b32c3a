#pragma once
#include <string>
#include <vector>

namespace pelto {

// One finished run as the history lists it.
struct FinishedRunData {
  int role = 0;
  int level = 0;  // difficulty 0-2
  int layer = 0;  // the layer the run ended on
  int score = 0;
  int seed = -1;  // -1: the run had no seed of its own
  bool won = false;
  std::string date;  // local time, "YYYY-MM-DD HH:MM"; empty: stamped when added
};

// The last finished runs, newest first, kept in "History.s" beside the save
// and written through the same safe store (a crash never loses the list).
class RunHistory {
 public:
  static constexpr size_t kMaxRuns = 50;
  static constexpr const char* FileName = "History.s";

  // Puts the current run at the head of the list and writes it; false
  // (logged) without a run or when the file could not be replaced.
  static bool RecordCurrentRun(bool won);
  static bool Add(FinishedRunData run);
  // The kept runs, newest first; empty when there are none or the file is
  // unreadable (moved aside by the store).
  static std::vector<FinishedRunData> Load();
};

}  // namespace pelto
