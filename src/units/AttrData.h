#pragma once
#include <map>
#include <string>
#include <utility>

namespace pelto {

// A fighting unit's attribute table. Keys are the decimal text of the
// attribute number; an attribute never set reads as 0.
class AttrData {
 public:
  AttrData() = default;
  explicit AttrData(std::string uid) : Uid(std::move(uid)) {}

  std::map<std::string, int> AttrMap;
  bool IsDead = false;
  std::string Uid;  // the owner's Uid, the payload of "UnitAttrUpdate"

  // The stored value; an absent key is stored as 0.
  int GetAttr(int key);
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
