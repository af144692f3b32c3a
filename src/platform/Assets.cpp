/*
 * Turns a resource path without extension into a file and then an asset. Probe tries folders and
 * extensions, Lookup remembers the answer together with a picture's size, and Load builds the
 * asset from that. found_ and pictures_ are shared under mu_, which Lookup and LoadPicture expect
 * their caller to hold; text and audio are read after it is released. Changing the root or the
 * override clears both maps, since an old answer may name a file the new folders would not serve.
 */
#include "platform/Assets.h"

#include "platform/PictureCache.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelto::platform {
namespace fs = std::filesystem;

namespace {
// Order is priority: where card.json and card.txt lie side by side, card.json serves "card".
constexpr std::array<const char*, 4> kTextExt = {".json", ".txt", ".bytes", ""};
constexpr std::array<const char*, 3> kImageExt = {".png", ".jpg", ".jpeg"};
constexpr std::array<const char*, 4> kAudioExt = {".ogg", ".wav", ".mp3", ".flac"};

// The error_code overload makes a failed check count as "no file" instead of throwing.
bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Width and height from a PNG header, so pictures have a size even headless.
void ReadPngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char hdr[24] = {};
  if (!in.read(reinterpret_cast<char*>(hdr), sizeof hdr)) return;
  if (hdr[1] != 'P' || hdr[2] != 'N' || hdr[3] != 'G') return;
  // Big-endian: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. A file that is no PNG returned
  // earlier, leaving the caller's size as it was.
  w = (hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19];
  h = (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23];
}

template <size_t N>
std::optional<std::string> ProbeExts(const fs::path& base, const std::array<const char*, N>& exts) {
  for (const char* ext : exts) {
    fs::path p = base;
    // Appends to the name, where replace_extension would cut it: "map.v2" is tried as
    // "map.v2.json".
    p += ext;
    if (IsFile(p)) return p.string();
  }
  return std::nullopt;
}

bool HasExt(const std::string& file, const char* const* begin, const char* const* end) {
  std::string ext = fs::path(file).extension().string();
  for (auto it = begin; it != end; ++it)
    if (ext == *it) return true;
  return false;
}
}  // namespace

std::string Assets::DefaultRoot() { return PELTO_ASSET_DIR; }

Assets& Assets::Inst() {
  static Assets assets;
  return assets;
}

void Assets::SetRoot(const std::string& dir) {
  root_ = dir;
  Forget();
}

void Assets::SetConfigOverride(const std::string& dir) {
  configOverride_ = dir;
  Forget();
}

void Assets::Forget() {
  std::lock_guard lock(mu_);
  // Only weak pointers go with pictures_: a picture still held lives on, but the next Load of its
  // path makes a new asset.
  found_.clear();
  pictures_.clear();
}

std::optional<std::string> Assets::Probe(const std::string& resPath) const {
  // Resource paths are relative and never climb out of the asset root.
  if (resPath.empty() || resPath.front() == '/' || resPath.find("..") != std::string::npos) return std::nullopt;
  const std::string configPrefix = "Config/";
  // Matches at position 0 only. "Config/card" is tried as "card" in the override folder, with text
  // extensions alone, and falls back to the root when absent there.
  if (!configOverride_.empty() && resPath.rfind(configPrefix, 0) == 0) {
    fs::path base = fs::path(configOverride_) / resPath.substr(configPrefix.size());
    if (auto f = ProbeExts(base, kTextExt)) return f;
  }
  fs::path base = fs::path(root_) / resPath;
  // Text goes first, so a map.txt beside map.png hides the picture.
  if (auto f = ProbeExts(base, kTextExt)) return f;
  if (auto f = ProbeExts(base, kImageExt)) return f;
  if (auto f = ProbeExts(base, kAudioExt)) return f;
  return std::nullopt;
}

// With mu_ held.
const Assets::Found& Assets::Lookup(const std::string& resPath) const {
  if (auto it = found_.find(resPath); it != found_.end()) return it->second;
  Found f;
  f.file = Probe(resPath);
  if (f.file && HasExt(*f.file, kImageExt.data(), kImageExt.data() + kImageExt.size()))
    ReadPngSize(*f.file, f.width, f.height);
  // Map nodes stay put when others are added, so the reference holds until Forget clears the map.
  return found_[resPath] = std::move(f);
}

std::optional<std::string> Assets::FindFile(const std::string& resPath) const {
  std::lock_guard lock(mu_);
  return Lookup(resPath).file;
}

// With mu_ held.
std::shared_ptr<Asset> Assets::LoadPicture(const std::string& resPath, const Found& found) const {
  // A path not asked for before gets an empty weak pointer here, whose lock() is null.
  if (auto live = pictures_[resPath].lock()) return live;
  auto a = std::make_shared<Asset>();
  a->kind = Asset::Kind::Texture;
  a->resPath = resPath;
  a->filePath = *found.file;
  a->width = found.width;
  a->height = found.height;
  pictures_[resPath] = a;
  PictureCache::Inst().Prefetch(a);
  return a;
}

std::shared_ptr<Asset> Assets::Load(const std::string& resPath) const {
  std::unique_lock lock(mu_);
  const Found& found = Lookup(resPath);
  if (!found.file) return nullptr;
  // Copied because a Forget on another thread may destroy the entry once the lock is released.
  const std::string file = *found.file;
  // Returns with the lock still held, so two threads asking for one path cannot each make an
  // asset.
  if (HasExt(file, kImageExt.data(), kImageExt.data() + kImageExt.size())) return LoadPicture(resPath, found);
  lock.unlock();
  auto a = std::make_shared<Asset>();
  a->resPath = resPath;
  a->filePath = file;
  if (HasExt(file, kAudioExt.data(), kAudioExt.data() + kAudioExt.size())) {
    a->kind = Asset::Kind::Audio;
    if (audioDecoder_) a->handle = audioDecoder_(file);
    return a;
  }
  auto text = ReadWhole(file);
  // The remembered path may outlive its file; a failed open then gives null.
  if (!text) return nullptr;
  a->kind = Asset::Kind::Text;
  a->text = std::move(*text);
  return a;
}

std::size_t Assets::DecodedPictureBytes() const {
  std::lock_guard lock(mu_);
  std::size_t bytes = 0;
  for (auto& [path, weak] : pictures_)
    if (auto a = weak.lock(); a && a->handle)
      bytes += static_cast<std::size_t>(a->width) * static_cast<std::size_t>(a->height) * 4;
  return bytes;
}

std::optional<std::string> Assets::ReadText(const std::string& resPath) const {
  auto a = Load(resPath);
  // A path served by a picture or a sound has no text, even though it loads.
  if (!a || a->kind != Asset::Kind::Text) return std::nullopt;
  return a->text;
}

}  // namespace pelto::platform
