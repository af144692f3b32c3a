#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FontList.h"

namespace pelto::platform::sdl {

// The font lists texts ask for, opened once each. A text with no font of its
// own uses the default list.
class FontLibrary {
 public:
  explicit FontLibrary(std::string fontDir = FontList::DefaultDir(),
                       std::string defaultNames = FontList::DefaultNames())
      : dir_(std::move(fontDir)), defaultNames_(std::move(defaultNames)) {}

  // Throws platform::ContentError when the default list has no usable face;
  // any other list that has none falls back to the default one (logged).
  FontList& Get(const std::string& names);
  FontList& Default() { return Get(""); }

 private:
  std::string dir_;
  std::string defaultNames_;
  std::vector<std::unique_ptr<FontList>> owned_;
  std::map<std::string, FontList*> byNames_;  // a list that failed maps to the default one
};

}  // namespace pelto::platform::sdl
