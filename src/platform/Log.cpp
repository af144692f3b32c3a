/*
 * Sends each line to two independent places: standard error, switched for the whole process, and a
 * buffer in the current world, filled only while that world captures. With both switched off a
 * line is dropped.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdio>

#include "platform/GameWorld.h"
#include "platform/Utf8Utils.h"

namespace pelto::platform {
namespace {
// Standard error is the machine's one sink (each line is one locked write);
// the captured lines belong to the world that wrote them.
std::atomic<bool> echo{true};

struct Captured {
  bool on = false;
  std::vector<Log::Line> lines;
};

void Write(Log::Level level, const std::string& text) {
  if (echo.load(std::memory_order_relaxed)) {
    std::fprintf(stderr, "[%s] %s\n", level == Log::Level::Info ? "info" : "error", text.c_str());
  }
  auto& c = WorldLocal<Captured>();
  if (c.on) c.lines.push_back({level, text});
}
}  // namespace

void Log::Info(const std::string& text) { Write(Level::Info, text); }
bool Log::Wanted() { return echo.load(std::memory_order_relaxed) || WorldLocal<Captured>().on; }
void Log::Error(const std::string& text) { Write(Level::Error, text); }

// The limit counts raw bytes; repair comes after the cut, so the result may run longer. A 300-byte
// ASCII text under the default limit ends in "... (300 bytes)".
std::string Log::Excerpt(const std::string& text, size_t maxBytes) {
  size_t cut = Utf8Utils::CutPoint(text, maxBytes);
  if (cut == text.size()) return Utf8Utils::Repair(text);
  return Utf8Utils::Repair(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::vector<Log::Line> Log::TakeCaptured() {
  std::vector<Line> out;
  // Swapping empties the buffer and leaves capture switched as it was.
  out.swap(WorldLocal<Captured>().lines);
  return out;
}
void Log::SetEcho(bool toStderr) { echo.store(toStderr, std::memory_order_relaxed); }
void Log::SetCapture(bool on) { WorldLocal<Captured>().on = on; }

}  // namespace pelto::platform
