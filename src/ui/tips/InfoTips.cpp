/*
 * Fills one shared popup layout, a name, an icon and a description, for two different tips.
 * InfoTip binds the layout and shows it; MapSkillTip supplies a skill row's texts and RoundTip the
 * cost of ending the round. Both use the same "MapSkillTip" component and differ only in view name
 * and content.
 */
#include "ui/tips/InfoTips.h"

#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "config/TipWords.h"
#include "platform/Log.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
constexpr const char* kFireIcon = "Image/UI/icon_fire";
}

const ComponentBinding& InfoTip::InfoBinding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "MapSkillTip",
                   {Mask<InfoTip>(), B::Child("name", &InfoTip::nametext), B::Child("desc", &InfoTip::desctext),
                    B::Child("icon", &InfoTip::icon)}};
  return b;
}

void InfoTip::OnInit() {
  TipPanel::OnInit();
  InfoBinding().Apply(*this, *ContentPane());
}

// All fields are set before Show, and empty strings are written too, so nothing from an earlier
// showing remains.
void InfoTip::ShowInfo(const std::string& name, const std::string& iconUrl, const std::string& desc) {
  if (nametext) nametext->SetText(name);
  if (icon) icon->SetUrl(iconUrl);
  if (desctext) desctext->SetText(desc);
  Show();
}

MapSkillTip::MapSkillTip() { Open(ViewName::MapSkillTip, Binding(), Closing::MaskOnly); }

void MapSkillTip::ShowWithData(const std::any& data) {
  const int* id = std::any_cast<int>(&data);
  if (!id) {
    platform::Log::Error("MapSkillTip shown without its skill");
    return;
  }
  ShowBySkill(*id);
}

void MapSkillTip::ShowBySkill(int skillId) {
  const SkillTemp* t = ConfigManager::Registered().SkillConfig.Get(skillId);
  // An icon value of "abc" becomes "Image/Skill/abc". For an unknown id the name and the icon path
  // are empty, while the description is still asked of GetDesc.
  ShowInfo(t ? t->name : "", t ? "Image/Skill/" + t->icon : "", SkillTemp::GetDesc(skillId));
}

RoundTip::RoundTip() { Open(ViewName::RoundTip, Binding(), Closing::MaskOnly); }

void RoundTip::ShowByCost(int hp) {
  ShowInfo(LangTemp::Get(TipWords::EndRoundName), kFireIcon, LangTemp::Format(TipWords::EndRoundDesc, hp));
}

}  // namespace pelto
