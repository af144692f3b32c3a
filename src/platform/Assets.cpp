#include "platform/Assets.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelto::platform {
namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 4> kTextExt = {".json", ".txt", ".bytes", ""};
constexpr std::array<const char*, 3> kImageExt = {".png", ".jpg", ".jpeg"};
constexpr std::array<const char*, 4> kAudioExt = {".ogg", ".wav", ".mp3", ".flac"};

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
  w = (hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19];
  h = (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23];
}

template <size_t N>
std::optional<std::string> Probe(const fs::path& base, const std::array<const char*, N>& exts) {
  for (const char* ext : exts) {
    fs::path p = base;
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

std::optional<std::string> Assets::FindFile(const std::string& resPath) const {
  // Resource paths are relative and never climb out of the asset root.
  if (resPath.empty() || resPath.front() == '/' || resPath.find("..") != std::string::npos) return std::nullopt;
  const std::string configPrefix = "Config/";
  if (!configOverride_.empty() && resPath.rfind(configPrefix, 0) == 0) {
    fs::path base = fs::path(configOverride_) / resPath.substr(configPrefix.size());
    if (auto f = Probe(base, kTextExt)) return f;
  }
  fs::path base = fs::path(root_) / resPath;
  if (auto f = Probe(base, kTextExt)) return f;
  if (auto f = Probe(base, kImageExt)) return f;
  if (auto f = Probe(base, kAudioExt)) return f;
  return std::nullopt;
}

std::shared_ptr<Asset> Assets::Load(const std::string& resPath) const {
  auto file = FindFile(resPath);
  if (!file) return nullptr;
  auto a = std::make_shared<Asset>();
  a->resPath = resPath;
  a->filePath = *file;
  if (HasExt(*file, kImageExt.data(), kImageExt.data() + kImageExt.size())) {
    a->kind = Asset::Kind::Texture;
    ReadPngSize(*file, a->width, a->height);
    if (imageDecoder_) a->handle = imageDecoder_(*file);
    return a;
  }
  if (HasExt(*file, kAudioExt.data(), kAudioExt.data() + kAudioExt.size())) {
    a->kind = Asset::Kind::Audio;
    if (audioDecoder_) a->handle = audioDecoder_(*file);
    return a;
  }
  auto text = ReadWhole(*file);
  if (!text) return nullptr;
  a->kind = Asset::Kind::Text;
  a->text = std::move(*text);
  return a;
}

std::optional<std::string> Assets::ReadText(const std::string& resPath) const {
  auto a = Load(resPath);
  if (!a || a->kind != Asset::Kind::Text) return std::nullopt;
  return a->text;
}

}  // namespace pelto::platform
