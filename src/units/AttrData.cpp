/*
 * Stores a unit's attributes and announces their changes. A text key is first turned into an array
 * slot and goes to the map only when it has none, so the number and the text of one key reach the
 * same value. SetAttr writes as told, while ChangeAttr bounds the sum and settles hit points and
 * death. The event carries only the Uid, not the value that changed.
 */
#include "units/AttrData.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"

namespace pelto {

int* AttrMapData::FindOther(int key) {
  auto it = others_.find(std::to_string(key));
  return it == others_.end() ? nullptr : &it->second;
}

int AttrMapData::SlotOf(std::string_view key) {
  int n = 0;
  auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), n);
  // The whole text must be one number from 0 to 511: "12a" stops short of the end and "512" has no
  // slot, so both belong to the map.
  if (err != std::errc() || end != key.data() + key.size() || !InSlots(n)) return -1;
  // Only the number's own text ("7", not "07" or "+7") is its key.
  return std::to_string(n) == key ? n : -1;
}

std::size_t AttrMapData::count(std::string_view key) const {
  int slot = SlotOf(key);
  if (slot >= 0) return Has(slot) ? 1 : 0;
  return others_.count(key);
}

int AttrMapData::at(std::string_view key) const {
  int slot = SlotOf(key);
  if (slot >= 0 && Has(slot)) return values_[slot];
  // An absent slot key skips the map and throws, because others_ never holds the text of a slot
  // number.
  auto it = slot >= 0 ? others_.end() : others_.find(key);
  if (it == others_.end()) throw std::out_of_range("no attribute " + std::string(key));
  return it->second;
}

int& AttrMapData::operator[](std::string_view key) {
  int slot = SlotOf(key);
  if (slot >= 0) return Slot(slot);
  auto it = others_.find(key);
  if (it == others_.end()) it = others_.emplace(std::string(key), 0).first;
  return it->second;
}

void AttrMapData::clear() {
  // Only present keys hold a value (absent ones read 0): a table has a few
  // of its slots set, so zero those rather than the whole array.
  for (std::size_t w = 0; w < present_.size(); ++w) {
    // Clearing the lowest set bit each time gives one pass per present key: bits 1010 zero slots 1
    // and 3 of the word, then end.
    for (std::uint64_t bits = present_[w]; bits != 0; bits &= bits - 1)
      values_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))] = 0;
    present_[w] = 0;
  }
  others_.clear();
}

std::vector<std::pair<std::string, int>> AttrMapData::Items() const {
  std::vector<std::pair<std::string, int>> items(others_.begin(), others_.end());
  for (int k = 0; k < kSlots; ++k)
    if (Has(k)) items.emplace_back(std::to_string(k), values_[k]);
  // The order is by text, not by number, so "105" comes before "2".
  std::sort(items.begin(), items.end());
  return items;
}

void AttrData::SetAttr(int key, int num, bool disevt) {
  AttrMap.Slot(key) = num;
  // True sends the event; false stores silently.
  if (disevt) dispatch();
}

void AttrData::ChangeAttr(int k, int changenum) {
  int* value = AttrMap.Find(k);
  if (!value) {
    platform::Log::Info("该对象没有要修改的属性: " + Key(k));
    value = &AttrMap.Slot(k);
  }
  // The range is tested first so that the label text is built only for a sum that must be held.
  std::int64_t sum = std::int64_t{*value} + changenum;
  *value = IntUtils::InRange(sum) ? static_cast<int>(sum) : IntUtils::Clamp(sum, "attribute " + Key(k));
  if (k == AttrConst::Hp) {
    // Without an HpMax this reads 0, so any Hp is cut to 0 and the unit is marked dead.
    int max = GetAttr(AttrConst::HpMax);
    int& hp = *value;
    if (hp > max) hp = max;
    if (hp <= 0) {
      hp = 0;
      IsDead = true;
    }
  }
  dispatch();
}

void AttrData::dispatch() { EventCenter::Inst().DispatchEvent(EventNames::UnitAttrUpdate, Uid); }

void AttrData::Reborn() {
  SetAttr(AttrConst::Hp, GetAttr(AttrConst::HpMax), true);
  IsDead = false;
  // SetAttr has already sent one event while IsDead was still set; this one goes out with the flag
  // cleared.
  dispatch();
}

}  // namespace pelto
