#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace pelto {

class BuffData;

// The table of buff behaviours: BuffTemp::tickfun -> class (101..107).
class BuffCreater {
 public:
  static BuffCreater& Inst();

  // A new buff for BuffTemp row id, not yet on a unit; null (logged) when the
  // row is missing or its tickfun is unknown.
  std::shared_ptr<BuffData> CreateBuff(int id);

  static bool IsRegistered(int tickfun);
  static std::vector<int> RegisteredIds();

 private:
  BuffCreater() = default;
  using Maker = std::function<std::shared_ptr<BuffData>()>;
  static const std::map<int, Maker>& Table();
};

}  // namespace pelto
