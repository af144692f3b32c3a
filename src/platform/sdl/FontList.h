#pragma once
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// The game's font list ("Droid Sans,Droid Sans Fallback,SimHei,...") mapped
// onto the faces shipped under assets/fonts. SDL_ttf draws one face at a time,
// so the fallback is ours: for every character the first face of the list
// that has a glyph for it wins.
class FontList {
 public:
  // `names` is comma-separated; names that map to no shipped file are skipped
  // (logged once), a file named twice is opened once. Throws
  // platform::ContentError when no face of the list can be opened.
  FontList(const std::string& names, const std::string& fontDir);

  // The shipped file that serves a font name, or empty when none does.
  static std::string FileForName(const std::string& name);
  // The default list and the folder of the shipped faces.
  static const char* DefaultNames();
  static std::string DefaultDir();

  int FaceCount() const { return static_cast<int>(faces_.size()); }
  const std::string& FaceFile(int face) const { return faces_[face]->file; }
  // Index of the first face with a glyph for `cp`; 0 when no face has one
  // (the first face then draws its missing-glyph box).
  int FaceFor(char32_t cp);
  // The face opened at a pixel size (clamped to 1..512), kept open for reuse;
  // `outline` > 0 gives a separate instance that draws strokes of that width,
  // `bold` one drawn emboldened (the shipped faces have no bold file).
  TTF_Font* Font(int face, int pixelSize, int outline = 0, bool bold = false);

 private:
  struct Face {
    std::string file;
    std::vector<char> bytes;                               // fonts opened from memory read the file once
    std::map<std::tuple<int, int, bool>, FontPtr> bySize;  // (size, outline, bold)
  };
  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<char32_t, int> faceOf_;
};

}  // namespace pelto::platform::sdl
