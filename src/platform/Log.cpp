#include "platform/Log.h"

#include <cstdio>

#include "platform/Utf8Utils.h"

namespace pelto::platform {
namespace {
struct LogState {
  bool echo = true;
  bool capture = false;
  std::vector<Log::Line> lines;
};
LogState& State() {
  static LogState state;
  return state;
}
void Write(Log::Level level, const std::string& text) {
  auto& s = State();
  if (s.echo) {
    std::fprintf(stderr, "[%s] %s\n", level == Log::Level::Info ? "info" : "error", text.c_str());
  }
  if (s.capture) s.lines.push_back({level, text});
}
}  // namespace

void Log::Info(const std::string& text) { Write(Level::Info, text); }
void Log::Error(const std::string& text) { Write(Level::Error, text); }

std::string Log::Excerpt(const std::string& text, size_t maxBytes) {
  size_t cut = Utf8Utils::CutPoint(text, maxBytes);
  if (cut == text.size()) return Utf8Utils::Repair(text);
  return Utf8Utils::Repair(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::vector<Log::Line> Log::TakeCaptured() {
  std::vector<Line> out;
  out.swap(State().lines);
  return out;
}
void Log::SetEcho(bool toStderr) { State().echo = toStderr; }
void Log::SetCapture(bool on) { State().capture = on; }

}  // namespace pelto::platform
