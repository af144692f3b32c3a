#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelto {

using Bytes = std::vector<std::uint8_t>;

class Util {
 public:
  // Milliseconds since 1970-01-01 UTC.
  static std::int64_t GetTime();
  // Time stamp, then the world's counter, then RandomMax(0, 1000000).
  static std::string GetUniqueId();
  // gzip (RFC 1952) and its inverse. Decompression stops with nothing when
  // the output would pass maxOut bytes, so a hostile file cannot eat memory.
  static Bytes CompressBytes(const Bytes& data);
  static std::optional<Bytes> DecompressBytes(const Bytes& data, size_t maxOut = 64u << 20);
  static std::string AppDataPath();
  // Nothing to collect here; kept for the callers that ask for it.
  static void ClearMemory() {}

  // Replaces the wall clock in the current world (the driver ties it to frame time so that ids and
  // time stamps replay exactly); an empty function restores the wall clock.
  static void SetClock(std::function<std::int64_t()> clock);
};

class StringUtils {
 public:
  // Base64 text of gzip of UTF-8 back to the text; empty for empty input or
  // input that does not decode (the reason is logged).
  static std::string StringDeCompress(const std::string& text);
  static std::string StringCompress(const std::string& text);  // the inverse
  static std::string Base64Encode(const Bytes& data);
  static std::optional<Bytes> Base64Decode(const std::string& text);
};

class FileUtils {
 public:
  // Writes dir/name: creates dir when missing, then replaces the file.
  // Returns false (and logs why) when it cannot.
  static bool CreateOrUpdateFile(const std::string& dir, const std::string& name, const Bytes& bytes, size_t length);
  // The whole file, or nothing when it does not exist or cannot be read.
  static Bytes LoadFile2Bytes(const std::string& path);
};

}  // namespace pelto
