#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/TemplateTraits.h"
#include "platform/WorldPtr.h"

namespace pelto {

class SkillData;

// The table of skill templates: template number -> effect class and what the
// table checker must know of it. Each family file registers its classes
// (a SkillReg right after each class); the checker reads the same table
// through Traits.
class SkillCreater {
 public:
  using Maker = std::function<WorldPtr<SkillData>()>;

  static SkillCreater& Inst();

  // A new unbound skill for SkillTemp row id (call Init next), or null when
  // the row is missing or its tempid has no class (logged).
  WorldPtr<SkillData> CreateSkill(int id, bool lvup);

  static bool IsRegistered(int tempid);
  static std::vector<int> RegisteredIds();
  // The traits of a registered template, null for an unknown number.
  static const SkillTraits* Traits(int tempid);

  // Adds template tempid; a number registered twice is a programming error
  // and is logged, the first class kept.
  static void Register(int tempid, Maker make, const SkillTraits& traits);

 private:
  struct Entry {
    Maker make;
    SkillTraits traits;
  };
  SkillCreater() = default;
  static std::map<int, Entry>& Table();
  static const std::map<int, Entry>& Entries();
};

// Registers class T as template number tempid when the program starts.
template <class T>
struct SkillReg {
  explicit SkillReg(int tempid, const SkillTraits& traits = {}) {
    SkillCreater::Register(
        tempid, [] { return MakeWorldPtr<T>(); }, traits);
  }
};

}  // namespace pelto
