/*
 * Shows one monster's details in a popup: head, two attributes, attack skill and the list of its
 * other skills. ShowWithData checks the request and hands the monster to ShowByData, which refills
 * the whole panel before showing it. The skill rows are MonSkillItem objects, a class that
 * setItemExtension registers for the package's component; the lists take their rows from a pool.
 */
#include "ui/tips/MonsterTip.h"

#include "abilities/SkillData.h"
#include "config/MonsterTemp.h"
#include "platform/Log.h"
#include "ui/battle/AttrItem.h"
#include "ui/battle/UnitHead.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ViewName.h"
#include "ui/tips/MonSkillItem.h"
#include "units/MonsterData.h"

namespace pelto {

const ComponentBinding& MonsterTip::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "MonsterTipPanel",
                   {Mask<MonsterTip>(), B::Child("nameText", &MonsterTip::nametext),
                    B::Child("head", &MonsterTip::head), B::Child("attrList", &MonsterTip::attrGlist),
                    B::Child("skillList", &MonsterTip::skillGlist), B::Child("atkskill", &MonsterTip::atkskill),
                    B::Child("skilllabel", &MonsterTip::skilllabel)}};
  return b;
}

const std::vector<ComponentClass>& MonsterTip::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<MonSkillItem>("Tips", "MonSkillItem")};
  return classes;
}

// Without this registration the dynamic_casts to MonSkillItem in ShowByData would find plain
// components and the skills would stay blank.
void MonsterTip::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

MonsterTip::MonsterTip() { Open(ViewName::MonTip, Binding(), Closing::AnyTap); }

void MonsterTip::OnInit() {
  TipPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
}

// An empty std::any, another type and a null monster are all logged, and the panel isn't shown.
void MonsterTip::ShowWithData(const std::any& data) {
  const auto* mon = std::any_cast<WorldPtr<MonsterData>>(&data);
  if (!mon || !*mon) {
    platform::Log::Error("MonTip shown without its monster");
    return;
  }
  ShowByData(*mon);
}

void MonsterTip::ShowByData(const WorldPtr<MonsterData>& mon) {
  mondata = mon;
  const MonsterTemp* t = mon->Temp();
  if (nametext) nametext->SetText(t ? t->name : "");
  if (head && t) head->SetHead("Monster/" + t->image, t->level);
  if (attrGlist) {
    // Rows of the previous monster go back to the pool first; otherwise the new ones would be
    // added below them.
    attrGlist->RemoveChildrenToPool();
    for (int key : attrs)
      if (auto* item = dynamic_cast<AttrItem*>(attrGlist->AddItemFromPool()))
        item->SetDataByAttrIndex(key, mon->Attr.GetAttr(key), true);
  }
  if (atkskill) {
    // With no attack skill the row is only hidden and keeps its old text, which is overwritten
    // before it's next made visible.
    atkskill->SetVisible(mon->AttackSkill != nullptr);
    if (mon->AttackSkill) atkskill->SetData(mon->AttackSkill->SkillId);
  }
  if (skillGlist) {
    skillGlist->RemoveChildrenToPool();
    for (auto& skill : mon->SkillList)
      if (auto* item = dynamic_cast<MonSkillItem*>(skillGlist->AddItemFromPool())) item->SetData(skill->SkillId);
    // Every skill shows without scrolling.
    float rowHeight = atkskill ? atkskill->Height() + 4 : 0;
    // The attack skill's row serves as the measure, plus 4 per row: with a height of 60, three
    // skills make 3 * 64 = 192, and no skills make 0.
    skillGlist->SetHeight(rowHeight * static_cast<float>(mon->SkillList.size()));
  }
  if (skilllabel) skilllabel->SetVisible(!mon->SkillList.empty());
  Show();
}

}  // namespace pelto
