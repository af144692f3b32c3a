#include "abilities/SkillCreater.h"

#include <string>

#include "abilities/AbilityLinks.h"
#include "abilities/Skill_101.h"
#include "abilities/Skill_102.h"
#include "abilities/Skill_103.h"
#include "abilities/Skill_104.h"
#include "abilities/Skill_105.h"
#include "abilities/Skill_106.h"
#include "abilities/Skill_107.h"
#include "abilities/Skill_108.h"
#include "abilities/Skill_109.h"
#include "abilities/Skill_110.h"
#include "abilities/Skill_111.h"
#include "abilities/Skill_112.h"
#include "abilities/Skill_113.h"
#include "abilities/Skill_115.h"
#include "abilities/Skill_116.h"
#include "abilities/Skill_117.h"
#include "abilities/Skill_118.h"
#include "abilities/Skill_119.h"
#include "abilities/Skill_120.h"
#include "abilities/Skill_121.h"
#include "abilities/Skill_122.h"
#include "abilities/Skill_123.h"
#include "abilities/Skill_125.h"
#include "abilities/Skill_126.h"
#include "abilities/Skill_127.h"
#include "abilities/Skill_130.h"
#include "abilities/Skill_132.h"
#include "abilities/Skill_133.h"
#include "abilities/Skill_134.h"
#include "abilities/Skill_135.h"
#include "abilities/Skill_136.h"
#include "abilities/Skill_137.h"
#include "abilities/Skill_138.h"
#include "abilities/Skill_139.h"
#include "abilities/Skill_140.h"
#include "abilities/Skill_141.h"
#include "abilities/Skill_142.h"
#include "abilities/Skill_143.h"
#include "abilities/Skill_144.h"
#include "abilities/Skill_145.h"
#include "abilities/Skill_146.h"
#include "abilities/Skill_147.h"
#include "abilities/Skill_148.h"
#include "abilities/Skill_149.h"
#include "abilities/Skill_150.h"
#include "abilities/Skill_152.h"
#include "abilities/Skill_153.h"
#include "abilities/Skill_154.h"
#include "abilities/Skill_155.h"
#include "abilities/Skill_156.h"
#include "abilities/Skill_157.h"
#include "abilities/Skill_158.h"
#include "abilities/Skill_159.h"
#include "abilities/Skill_160.h"
#include "abilities/Skill_161.h"
#include "abilities/Skill_162.h"
#include "abilities/Skill_163.h"
#include "abilities/Skill_164.h"
#include "abilities/Skill_165.h"
#include "abilities/Skill_166.h"
#include "abilities/Skill_167.h"
#include "abilities/Skill_168.h"
#include "abilities/Skill_169.h"
#include "abilities/Skill_170.h"
#include "abilities/Skill_171.h"
#include "abilities/Skill_172.h"
#include "abilities/Skill_173.h"
#include "abilities/Skill_174.h"
#include "abilities/Skill_175.h"
#include "abilities/Skill_176.h"
#include "abilities/Skill_177.h"
#include "abilities/Skill_178.h"
#include "abilities/Skill_179.h"
#include "abilities/Skill_180.h"
#include "abilities/Skill_181.h"
#include "abilities/Skill_182.h"
#include "abilities/Skill_183.h"
#include "abilities/Skill_184.h"
#include "abilities/Skill_185.h"
#include "abilities/Skill_186.h"
#include "abilities/Skill_187.h"
#include "abilities/Skill_188.h"
#include "abilities/Skill_189.h"
#include "abilities/Skill_190.h"
#include "abilities/Skill_191.h"
#include "abilities/Skill_501.h"
#include "abilities/Skill_502.h"
#include "abilities/Skill_503.h"
#include "abilities/Skill_1000.h"
#include "abilities/Skill_1001.h"
#include "abilities/Skill_1002.h"
#include "abilities/Skill_1003.h"
#include "abilities/Skill_1004.h"
#include "abilities/Skill_1005.h"
#include "abilities/Skill_1006.h"
#include "abilities/Skill_1007.h"
#include "abilities/Skill_1009.h"
#include "abilities/Skill_1010.h"
#include "abilities/Skill_1011.h"
#include "abilities/Skill_1012.h"
#include "abilities/Skill_1013.h"
#include "abilities/Skill_1014.h"
#include "abilities/Skill_1015.h"
#include "abilities/Skill_9995.h"
#include "abilities/Skill_9996.h"
#include "abilities/Skill_9997.h"
#include "abilities/Skill_9998.h"
#include "abilities/Skill_9999.h"
#include "config/SkillTemp.h"
#include "platform/Log.h"

namespace pelto {

namespace {
template <typename T>
std::shared_ptr<SkillData> Make() {
  return std::make_shared<T>();
}
}  // namespace

SkillCreater& SkillCreater::Inst() {
  static SkillCreater creater;
  return creater;
}

// The one table of skill templates.
const std::map<int, SkillCreater::Maker>& SkillCreater::Table() {
  static const std::map<int, Maker> table = {
      {101, Make<Skill_101>},
      {102, Make<Skill_102>},
      {103, Make<Skill_103>},
      {104, Make<Skill_104>},
      {105, Make<Skill_105>},
      {106, Make<Skill_106>},
      {107, Make<Skill_107>},
      {108, Make<Skill_108>},
      {109, Make<Skill_109>},
      {110, Make<Skill_110>},
      {111, Make<Skill_111>},
      {112, Make<Skill_112>},
      {113, Make<Skill_113>},
      {115, Make<Skill_115>},
      {116, Make<Skill_116>},
      {117, Make<Skill_117>},
      {118, Make<Skill_118>},
      {119, Make<Skill_119>},
      {120, Make<Skill_120>},
      {121, Make<Skill_121>},
      {122, Make<Skill_122>},
      {123, Make<Skill_123>},
      {125, Make<Skill_125>},
      {126, Make<Skill_126>},
      {127, Make<Skill_127>},
      {130, Make<Skill_130>},
      {132, Make<Skill_132>},
      {133, Make<Skill_133>},
      {134, Make<Skill_134>},
      {135, Make<Skill_135>},
      {136, Make<Skill_136>},
      {137, Make<Skill_137>},
      {138, Make<Skill_138>},
      {139, Make<Skill_139>},
      {140, Make<Skill_140>},
      {141, Make<Skill_141>},
      {142, Make<Skill_142>},
      {143, Make<Skill_143>},
      {144, Make<Skill_144>},
      {145, Make<Skill_145>},
      {146, Make<Skill_146>},
      {147, Make<Skill_147>},
      {148, Make<Skill_148>},
      {149, Make<Skill_149>},
      {150, Make<Skill_150>},
      {152, Make<Skill_152>},
      {153, Make<Skill_153>},
      {154, Make<Skill_154>},
      {155, Make<Skill_155>},
      {156, Make<Skill_156>},
      {157, Make<Skill_157>},
      {158, Make<Skill_158>},
      {159, Make<Skill_159>},
      {160, Make<Skill_160>},
      {161, Make<Skill_161>},
      {162, Make<Skill_162>},
      {163, Make<Skill_163>},
      {164, Make<Skill_164>},
      {165, Make<Skill_165>},
      {166, Make<Skill_166>},
      {167, Make<Skill_167>},
      {168, Make<Skill_168>},
      {169, Make<Skill_169>},
      {170, Make<Skill_170>},
      {171, Make<Skill_171>},
      {172, Make<Skill_172>},
      {173, Make<Skill_173>},
      {174, Make<Skill_174>},
      {175, Make<Skill_175>},
      {176, Make<Skill_176>},
      {177, Make<Skill_177>},
      {178, Make<Skill_178>},
      {179, Make<Skill_179>},
      {180, Make<Skill_180>},
      {181, Make<Skill_181>},
      {182, Make<Skill_182>},
      {183, Make<Skill_183>},
      {184, Make<Skill_184>},
      {185, Make<Skill_185>},
      {186, Make<Skill_186>},
      {187, Make<Skill_187>},
      {188, Make<Skill_188>},
      {189, Make<Skill_189>},
      {190, Make<Skill_190>},
      {191, Make<Skill_191>},
      {501, Make<Skill_501>},
      {502, Make<Skill_502>},
      {503, Make<Skill_503>},
      {1000, Make<Skill_1000>},
      {1001, Make<Skill_1001>},
      {1002, Make<Skill_1002>},
      {1003, Make<Skill_1003>},
      {1004, Make<Skill_1004>},
      {1005, Make<Skill_1005>},
      {1006, Make<Skill_1006>},
      {1007, Make<Skill_1007>},
      {1009, Make<Skill_1009>},
      {1010, Make<Skill_1010>},
      {1011, Make<Skill_1011>},
      {1012, Make<Skill_1012>},
      {1013, Make<Skill_1013>},
      {1014, Make<Skill_1014>},
      {1015, Make<Skill_1015>},
      {9995, Make<Skill_9995>},
      {9996, Make<Skill_9996>},
      {9997, Make<Skill_9997>},
      {9998, Make<Skill_9998>},
      {9999, Make<Skill_9999>},
  };
  return table;
}

std::shared_ptr<SkillData> SkillCreater::CreateSkill(int id, bool lvup) {
  const SkillTemp* t = AbilityLinks::Skill(id);
  if (!t) return nullptr;
  auto it = Table().find(t->tempid);
  if (it == Table().end()) {
    platform::Log::Error("Skill " + std::to_string(id) + " 没有对应模版 " + std::to_string(t->tempid));
    return nullptr;
  }
  auto skill = it->second();
  skill->SkillId = id;
  skill->IsLvUp = lvup;
  return skill;
}

bool SkillCreater::IsRegistered(int tempid) { return Table().count(tempid) > 0; }

std::vector<int> SkillCreater::RegisteredIds() {
  std::vector<int> ids;
  for (const auto& [id, make] : Table()) ids.push_back(id);
  return ids;
}

}  // namespace pelto
