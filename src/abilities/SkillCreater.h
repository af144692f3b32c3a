#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace pelto {

class SkillData;

// The table of skill templates: template number -> effect class. The table
// checker reads the same table through IsRegistered / RegisteredIds.
class SkillCreater {
 public:
  static SkillCreater& Inst();

  // A new unbound skill for SkillTemp row id (call Init next), or null when
  // the row is missing or its tempid has no class (logged).
  std::shared_ptr<SkillData> CreateSkill(int id, bool lvup);

  static bool IsRegistered(int tempid);
  static std::vector<int> RegisteredIds();

 private:
  SkillCreater() = default;
  using Maker = std::function<std::shared_ptr<SkillData>()>;
  static const std::map<int, Maker>& Table();
};

}  // namespace pelto
