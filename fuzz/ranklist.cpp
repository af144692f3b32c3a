// The leaderboard list decoder: the answer's text as it came (first byte odd),
// or a JSON text that is packed as a server packs it (gzip, then Base64) so
// the input reaches the entries' reader.
#include <cstdint>

#include "FuzzUtils.h"
#include "app/Util.h"
#include "net/RankUtils.h"

using namespace pelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!(data[0] & 1)) {
    Bytes packed = Util::CompressBytes(Bytes(text.begin(), text.end()));
    text = StringUtils::Base64Encode(packed);
  }
  (void)RankUtils::DecodeRankList(text);
  return 0;
}
