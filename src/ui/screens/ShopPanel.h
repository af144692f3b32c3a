#pragma once
#include <any>
#include <memory>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;
struct ComponentClass;
class ElementData;
class ShopCardItem;
class ShopTreasureItem;

// The shop of a shop element ("Shop"): six cards and up to three treasures
// at shop prices. Kept while the same element is reopened, so what was
// bought shows as sold; another shop element gets a fresh panel.
class ShopPanel final : public BasePanel {
 public:
  static constexpr int kNoGoldWord = 14;

  ShopPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;

  void OnInit() override;
  void OnShown() override;
  void Dispose() override;

  // The request's shop element.
  void ShowWithData(const std::any& data);
  void ShowByEle(const WorldPtr<ElementData>& ele);

  void clickCardItem(ShopCardItem& item);
  void clickTItem(ShopTreasureItem& item);

  const WorldPtr<ElementData>& ShopEle() const { return ShopEleData; }
  const std::vector<int>& CardIds() const { return cardIdList; }
  const std::vector<int>& TreasureIds() const { return tIdList; }

 private:
  void render();
  void showGold();
  void onUpdateAttr(const GEvent& e);

  ui::GButton* okbtn = nullptr;
  ui::GList* cardglist = nullptr;
  ui::GList* tglist = nullptr;
  ui::GTextField* goldtext = nullptr;

  WorldPtr<ElementData> ShopEleData;
  std::vector<int> cardIdList, tIdList;
  std::vector<int> cardBuyedList, tBuyedList;
  int curScale = 0;
};

}  // namespace pelto
