/*
 * Places element views and lock markers on the map by turning a cell index into a position through
 * MapConst. An element view draws its icon and follows the element's IsShow flag; after that flag
 * changes, CheckShow has to be called to apply it.
 */
#include "ui/battle/ElementGrid.h"

#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "battle/MapConst.h"
#include "items/ElementData.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr int kEquipSound = 14;
}

const ComponentBinding& ElementGrid::Binding() {
  using B = ComponentBinding;
  static const B b{"MapGrid", "ElementGrid", {B::Child("bodyLoader", &ElementGrid::bodyLoader)}};
  return b;
}

void ElementGrid::OnConstruct() { Binding().Apply(*this, *this); }

void ElementGrid::SetData(const WorldPtr<ElementData>& ele) {
  EleData = ele;
  // A null element returns here with the old icon and position left in place; CheckShow would then
  // hide the view.
  if (!ele) return;
  if (bodyLoader) bodyLoader->SetUrl(ele->Icon());
  Vector2 p = MapConst::IndexToMapPos(ele->PosIndex);
  SetXY(p.x, p.y);
  CheckShow();
}

void ElementGrid::CheckShow() { SetVisible(EleData && EleData->IsShow); }

void ElementGrid::EquipEffect() {
  if (!EleData) return;
  if (EffectItem* fx = EffectPool::Get()) fx->PlayEquipEffect(*this, EleData->Icon());
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) sound->PlayEffectById(kEquipSound);
}

void LockGrid::SetData(int index) {
  // Any negative index hides the marker, so IndexToMapPos is never asked about one here.
  if (index < 0) {
    SetVisible(false);
    return;
  }
  Vector2 p = MapConst::IndexToMapPos(index);
  SetXY(p.x, p.y);
  SetVisible(true);
}

}  // namespace pelto
