#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/TemplateTraits.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BuffData;

// The table of buff behaviours: BuffTemp::tickfun -> class (101..107) and
// what the table checker must know of it. BuffTicks.cpp registers each class
// (a BuffReg right after it); the checker reads the same table through Traits.
class BuffCreater {
 public:
  using Maker = std::function<WorldPtr<BuffData>()>;

  static BuffCreater& Inst();

  // A new buff for BuffTemp row id, not yet on a unit; null (logged) when the
  // row is missing or its tickfun is unknown.
  WorldPtr<BuffData> CreateBuff(int id);

  static bool IsRegistered(int tickfun);
  static std::vector<int> RegisteredIds();
  // The traits of a registered behaviour, null for an unknown number.
  static const BuffTraits* Traits(int tickfun);

  // Adds behaviour tickfun; a number registered twice is logged, the first
  // class kept.
  static void Register(int tickfun, Maker make, const BuffTraits& traits);

 private:
  struct Entry {
    Maker make;
    BuffTraits traits;
  };
  BuffCreater() = default;
  static std::map<int, Entry>& Table();
  static const std::map<int, Entry>& Entries();
};

// Registers class T as behaviour number tickfun when the program starts.
template <class T>
struct BuffReg {
  explicit BuffReg(int tickfun, const BuffTraits& traits = {}) {
    BuffCreater::Register(
        tickfun, [] { return MakeWorldPtr<T>(); }, traits);
  }
};

}  // namespace pelto
