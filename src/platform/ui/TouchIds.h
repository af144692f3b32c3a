#pragma once

namespace pelto::ui {

// The smallest touch id from `first` up that no entry of `ids` (a map of
// some device id -> touch id) holds: ids stay small and are reused, as the
// toolkit's touch dispatch expects of fingers.
template <class Map>
int SmallestFreeTouchId(const Map& ids, int first) {
  auto taken = [&ids](int id) {
    for (const auto& entry : ids)
      if (entry.second == id) return true;
    return false;
  };
  int id = first;
  while (taken(id)) ++id;
  return id;
}

}  // namespace pelto::ui
