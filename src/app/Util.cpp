/*
 * Gathers the helpers for time, unique ids, gzip, Base64 and files. An id joins the world's clock,
 * its counter and a random draw, so the same clock, seed and calls in a new world give the same
 * ids. Text is compressed with gzip and then written as Base64; the way back undoes the steps in
 * reverse, and a failure there is logged and gives an empty string.
 */
#include "app/Util.h"

#include <zlib.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/RandomUtil.h"
#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto {
namespace {
// v's decimal digits at `at`, two at a time from a table kept in the
// program (std::to_chars here builds its table on every call); returns their end.
template <class Unsigned>
char* Digits(char* at, Unsigned v) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // 20 digits hold the largest 64-bit unsigned value.
  char tmp[20];
  char* p = tmp + sizeof tmp;
  // Fills tmp from its end: 1234 writes "34" here and leaves 12, which the branch below writes in
  // front of it.
  for (; v >= 100; v /= 100) {
    p -= 2;
    std::copy_n(kPairs + 2 * (v % 100), 2, p);
  }
  if (v >= 10) {
    p -= 2;
    std::copy_n(kPairs + 2 * v, 2, p);
  } else {
    *--p = static_cast<char>('0' + v);
  }
  return std::copy(p, tmp + sizeof tmp, at);
}

// The current world's clock and id counter.
struct IdState {
  std::function<std::int64_t()> clock;
  // The next id's head: the last time stamp's digits, then the counter's,
  // counted up in place (the units of a layer are made within one clock
  // tick, so the stamp is rarely written again); room for a draw after it.
  char head[64];
  std::size_t stampLength = 0;  // 0: no stamp written yet
  std::size_t headLength = 0;
  std::int64_t stampTime = 0;

  void Stamp(std::int64_t time) {
    // A new stamp does not restart the counter. Its digits are set aside first, because a stamp of
    // another length moves them; the first stamp starts the counter at 0.
    char count[24] = {'0'};
    std::size_t countLength = stampLength == 0 ? 1 : headLength - stampLength;
    if (stampLength != 0) std::copy_n(head + stampLength, countLength, count);
    stampTime = time;
    char* at = head;
    if (time < 0) *at++ = '-';
    // Negated as an unsigned number, since the smallest 64-bit value has no positive counterpart.
    stampLength = static_cast<std::size_t>(
        Digits(at, time < 0 ? 0 - static_cast<std::uint64_t>(time) : static_cast<std::uint64_t>(time)) - head);
    headLength = static_cast<std::size_t>(std::copy_n(count, countLength, head + stampLength) - head);
  }
  void CountUp() {
    // Adds one in decimal from the right: 129 turns its 9 into 0 and its 2 into 3, giving 130.
    for (std::size_t i = headLength; i-- > stampLength;) {
      if (head[i] != '9') {
        ++head[i];
        return;
      }
      head[i] = '0';
    }
    // Reached only when each digit was 9: 99 has become 00, moves one place right and takes a
    // leading 1, giving 100.
    std::copy_backward(head + stampLength, head + headLength, head + headLength + 1);
    head[stampLength] = '1';
    ++headLength;
  }
};
std::function<std::int64_t()>& Clock() { return WorldLocal<IdState>().clock; }
}  // namespace

std::int64_t Util::GetTime() {
  if (Clock()) return Clock()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Util::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

std::string Util::GetUniqueId() {
  // The drawn number's digits go after the kept head, and the id is copied
  // out once: every unit and buff takes an id.
  std::int64_t time = GetTime();
  IdState& ids = WorldLocal<IdState>();
  if (ids.stampLength == 0 || ids.stampTime != time) ids.Stamp(time);
  // headLength stays put, so the next id overwrites these digits: stamp 1000, counter 7 and draw
  // 42 give "1000742". The draw comes from the game's own generator, so making an id shifts every
  // later random number in this world.
  char* end = Digits(ids.head + ids.headLength, static_cast<std::uint32_t>(RandomUtil::RandomMax(0, 1000000)));
  std::string id(ids.head, end);
  ids.CountUp();
  return id;
}

Bytes Util::CompressBytes(const Bytes& data) {
  z_stream zs{};
  // 15 + 16: a gzip wrapper rather than zlib's.
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so that the single deflate call below can finish the stream; the
  // resize then cuts the unused end.
  Bytes out(deflateBound(&zs, data.size()) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::optional<Bytes> Util::DecompressBytes(const Bytes& data, size_t maxOut) {
  // Empty input is an empty result, not a failure.
  if (data.empty()) return Bytes{};
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  Bytes out;
  unsigned char chunk[4096];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    // Tested after each chunk is added, so out passes maxOut by at most 4096 bytes before it is
    // dropped.
    if (out.size() > maxOut) {
      rc = Z_MEM_ERROR;
      break;
    }
    // A full chunk may leave more output waiting even with no input left, so only a partly filled
    // one shows that the data was cut short.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      rc = Z_BUF_ERROR;  // input ended before the stream did
      break;
    }
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

std::string Util::AppDataPath() { return platform::DataFolder::Path(); }

namespace {
constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int B64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string StringUtils::Base64Encode(const Bytes& data) {
  std::string out;
  // Four characters for each group of three bytes, a started one included: 4 bytes give (4 + 2) /
  // 3 * 4 = 8.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kB64[v >> 18];
    out += kB64[(v >> 12) & 63];
    out += kB64[(v >> 6) & 63];
    out += kB64[v & 63];
  }
  // One byte left gives two characters and "==", two bytes give three and "="; the bits that are
  // missing count as zero.
  if (i < data.size()) {
    std::uint32_t v = data[i] << 16;
    if (i + 1 < data.size()) v |= data[i + 1] << 8;
    out += kB64[v >> 18];
    out += kB64[(v >> 12) & 63];
    out += i + 1 < data.size() ? kB64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<Bytes> StringUtils::Base64Decode(const std::string& text) {
  Bytes out;
  std::uint32_t acc = 0;
  int bits = 0;
  size_t pad = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == ' ') continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    if (pad) return std::nullopt;  // data after padding
    int v = B64Value(c);
    if (v < 0) return std::nullopt;
    // Only the lowest `bits` bits still wait to be written; older ones drop off the top as acc
    // shifts.
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    // Two characters bring 12 bits: the upper 8 become a byte and 4 stay for the next one.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  if (pad > 2) return std::nullopt;
  return out;
}

std::string StringUtils::StringCompress(const std::string& text) {
  return Base64Encode(Util::CompressBytes(Bytes(text.begin(), text.end())));
}

std::string StringUtils::StringDeCompress(const std::string& text) {
  if (text.empty()) return {};
  auto raw = Base64Decode(text);
  if (!raw) {
    platform::Log::Error("StringDeCompress: the text is not Base64");
    return {};
  }
  auto plain = Util::DecompressBytes(*raw);
  if (!plain) {
    platform::Log::Error("StringDeCompress: the data is not gzip or is cut short");
    return {};
  }
  return std::string(plain->begin(), plain->end());
}

bool FileUtils::CreateOrUpdateFile(const std::string& dir, const std::string& name, const Bytes& bytes, size_t length) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    platform::Log::Error("cannot create folder " + dir + ": " + ec.message());
    return false;
  }
  fs::path path = fs::path(dir) / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A length beyond the buffer writes the whole buffer and does not read past its end.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(std::min(length, bytes.size())));
  // A failed open or write shows up here, while it can still be returned to the caller.
  if (!out.flush()) {
    platform::Log::Error("cannot write " + path.string());
    return false;
  }
  return true;
}

Bytes FileUtils::LoadFile2Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An empty file gives the same result, so a caller cannot tell the two apart.
  if (!in) return {};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pelto
