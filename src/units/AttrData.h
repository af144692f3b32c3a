#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelto {

// The attribute table's storage: decimal text keys ("1", "105") to values,
// as the save file writes them. Keys 0 .. kSlots-1 (every key the tables
// use) sit in an array read by number; any other key (a larger number, a
// negative one, or text that is not the decimal form of a number, from a
// save file) sits in a map by its text.
class AttrMapData {
 public:
  static constexpr int kSlots = 512;

  // The value of a key, or null when it is absent.
  int* Find(int key) {
    if (!InSlots(key)) return FindOther(key);
    return Has(key) ? &values_[key] : nullptr;
  }
  // The value of a key, stored as 0 when it was absent.
  int& Slot(int key) {
    if (!InSlots(key)) return others_[std::to_string(key)];
    present_[key / 64] |= std::uint64_t{1} << (key % 64);
    return values_[key];
  }

  // By the key's text, as the save file and the driver name it.
  std::size_t count(std::string_view key) const;
  int at(std::string_view key) const;  // throws std::out_of_range when absent
  int& operator[](std::string_view key);
  void clear();
  // Every key with its value, in the order of the texts (a std::map's order).
  std::vector<std::pair<std::string, int>> Items() const;

 private:
  // The slot a key's text stands for; -1 when it goes to the map.
  static int SlotOf(std::string_view key);
  static bool InSlots(int key) { return key >= 0 && key < kSlots; }
  bool Has(int slot) const { return (present_[slot / 64] >> (slot % 64)) & 1; }
  int* FindOther(int key);

  std::array<int, kSlots> values_{};
  std::array<std::uint64_t, kSlots / 64> present_{};
  std::map<std::string, int, std::less<>> others_;
};

// A fighting unit's attribute table. Keys are attribute numbers, written as
// their decimal text; an attribute never set reads as 0.
class AttrData {
 public:
  AttrData() = default;
  explicit AttrData(std::string uid) : Uid(std::move(uid)) {}

  AttrMapData AttrMap;
  bool IsDead = false;
  std::string Uid;  // the owner's Uid, the payload of "UnitAttrUpdate"

  // The stored value; an absent key is stored as 0.
  int GetAttr(int key) { return AttrMap.Slot(key); }
  // Stores num as it is (no clamp, no death check).
  void SetAttr(int key, int num, bool disevt);
  // Adds changenum; Hp is clamped to HpMax and marks death at 0.
  void ChangeAttr(int k, int changenum);
  void dispatch();
  // Full hit points and alive again.
  void Reborn();

  static std::string Key(int key) { return std::to_string(key); }
};

}  // namespace pelto
