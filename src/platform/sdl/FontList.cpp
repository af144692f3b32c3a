/*
 * Turns a comma-separated list of font names into opened faces and picks one for each character.
 * The constructor reads each file into memory and proves it by opening it at the probe size. Font
 * then opens further sizes and styles from those bytes on demand, and FaceFor asks the probe-size
 * fonts in list order which has the glyph. Both keep their answers for later calls.
 */
#include "platform/sdl/FontList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/Assets.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/sdl/SdlLibs.h"

namespace pelto::platform::sdl {
namespace fs = std::filesystem;

namespace {
// The names of the game's font list and the face standing in for each. Droid
// Sans itself is not packaged by Debian; DejaVu Sans carries the Latin text.
struct NamedFace {
  const char* name;
  const char* file;
};
constexpr NamedFace kFaces[] = {
    {"Droid Sans", "DejaVuSans.ttf"},
    {"DejaVu Sans", "DejaVuSans.ttf"},
    {"Droid Sans Fallback", "DroidSansFallbackFull.ttf"},
    {"SimHei", "DroidSansFallbackFull.ttf"},
    {"LTHYSZK", "DroidSansFallbackFull.ttf"},
    {"Microsoft YaHei", "DroidSansFallbackFull.ttf"},
};
constexpr int kProbeSize = 16;  // glyph coverage does not depend on the size

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound includes size(), where the last pass may find an empty piece. Empty pieces are
  // dropped, so "a, ,b" gives "a" and "b".
  while (start <= names.size()) {
    size_t comma = names.find(',', start);
    if (comma == std::string::npos) comma = names.size();
    std::string n = Trim(names.substr(start, comma - start));
    if (!n.empty()) out.push_back(n);
    start = comma + 1;
  }
  return out;
}

bool ReadFile(const std::string& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}
}  // namespace

std::string FontList::FileForName(const std::string& name) {
  // The match is exact, case included; SplitNames has already trimmed the blanks around a name.
  for (const auto& f : kFaces)
    if (name == f.name) return f.file;
  return "";
}

const char* FontList::DefaultNames() { return "Droid Sans,Droid Sans Fallback,SimHei,LTHYSZK,Microsoft YaHei"; }

std::string FontList::DefaultDir() { return platform::Assets::DefaultRoot() + "/fonts"; }

FontList::FontList(const std::string& names, const std::string& fontDir) {
  SdlLibs::Ensure();
  std::set<std::string> opened;
  for (const std::string& name : SplitNames(names)) {
    std::string file = FileForName(name);
    if (file.empty()) {
      Log::Info("font \"" + name + "\" is not shipped; the next face of the list serves its text");
      continue;
    }
    std::string path = (fs::path(fontDir) / file).string();
    // Several names can share a file: the default list's five names come down to two paths. A path
    // that failed is not tried again either.
    if (!opened.insert(path).second) continue;
    auto face = std::make_unique<Face>();
    face->file = path;
    if (!ReadFile(path, face->bytes)) {
      Log::Error("font file missing or empty: " + path);
      continue;
    }
    faces_.push_back(std::move(face));
    // Font takes an index, so the face must be in the list before it is probed. A face that stays
    // has its probe-size font cached, which FaceFor relies on.
    if (!Font(FaceCount() - 1, kProbeSize)) faces_.pop_back();
  }
  if (faces_.empty()) throw ContentError("fonts: no face of \"" + names + "\" could be opened from " + fontDir);
}

TTF_Font* FontList::Font(int face, int pixelSize, int outline, bool bold) {
  // The index is not checked: it must be from 0 to FaceCount() - 1.
  Face& f = *faces_[face];
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 64);
  // The key is built from the clamped values, so sizes 600 and 512 share one font.
  const auto key = std::make_tuple(pixelSize, outline, bold);
  auto it = f.bySize.find(key);
  if (it != f.bySize.end()) return it->second.get();
  // This reads f.bytes in place without copying, so the bytes must stay unchanged while any font
  // of the face is open. The 1 passed below hands the stream to SDL_ttf to close.
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  FontPtr font(TTF_OpenFontRW(rw, 1, pixelSize));
  if (!font) {
    Log::Error("font " + f.file + ": cannot open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    // A failure is not cached; the next call with the same key tries again and logs again.
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  if (bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  return f.bySize.emplace(key, std::move(font)).first->second.get();
}

int FontList::FaceFor(char32_t cp) {
  auto it = faceOf_.find(cp);
  if (it != faceOf_.end()) return it->second;
  int chosen = 0;
  for (int i = 0; i < FaceCount(); ++i) {
    if (TTF_GlyphIsProvided32(Font(i, kProbeSize), cp)) {
      chosen = i;
      break;
    }
  }
  // The fallback to 0 is remembered too, so a character no face has is searched for once.
  faceOf_.emplace(cp, chosen);
  return chosen;
}

}  // namespace pelto::platform::sdl
