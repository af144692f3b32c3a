#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace pelto::platform {

// The debug log: two levels, written to standard error and kept in memory,
// per world, so the driver's `logs` command can report what the game wrote.
class Log {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static constexpr size_t kExcerptBytes = 256;

  static void Info(const std::string& text);
  // Whether a line written now goes anywhere: a caller that builds a costly
  // text asks first (the simulator neither echoes nor captures).
  static bool Wanted();
  static void Error(const std::string& text);
  // What of a text from outside (a server's reply) goes into a line: at most
  // `maxBytes`, bad bytes shown as U+FFFD, and the full size when cut.
  static std::string Excerpt(const std::string& text, size_t maxBytes = kExcerptBytes);

  // Lines the current world wrote since the last call; clears its buffer.
  static std::vector<Line> TakeCaptured();
  static void SetEcho(bool toStderr);  // default on, for the whole process
  static void SetCapture(bool on);     // default off, per world; the driver turns it on
};

}  // namespace pelto::platform
