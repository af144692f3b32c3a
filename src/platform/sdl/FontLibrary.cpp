/*
 * Finds or opens the FontList for a string of names, cached by that exact string: the same names
 * in another order make a second list.
 */
#include "platform/sdl/FontLibrary.h"

#include "platform/Errors.h"
#include "platform/Log.h"

namespace pelto::platform::sdl {

FontList& FontLibrary::Get(const std::string& names) {
  const std::string& want = names.empty() ? defaultNames_ : names;
  auto it = byNames_.find(want);
  if (it != byNames_.end()) return *it->second;
  FontList* list = nullptr;
  try {
    owned_.push_back(std::make_unique<FontList>(want, dir_));
    list = owned_.back().get();
  } catch (const ContentError& e) {
    // The default list has no fallback; calling Default() for it would recurse without end.
    if (want == defaultNames_) throw;
    Log::Error(std::string(e.what()) + "; the default fonts serve it");
    list = &Default();
  }
  byNames_[want] = list;
  return *list;
}

}  // namespace pelto::platform::sdl
