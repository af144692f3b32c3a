// The leaderboard server's reading of a report body (RankCheck): any bytes
// must give a report or a refusal with a reason.
#include <cstdint>
#include <string_view>

#include "RankCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  auto report = pelto::rankd::ParseReport(std::string_view(reinterpret_cast<const char*>(data), size), why);
  if (!report && why.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
