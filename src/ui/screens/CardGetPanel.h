#pragma once
#include <any>
#include <functional>
#include <vector>

#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class CardItem;
class ComponentBinding;
struct ComponentClass;

// "GetItem"/"CardGetItem": an offered card; a tap takes it into the deck.
class CardGetItem final : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(int id, std::function<void()> cb);
  // Adds the card to the run's deck once and calls back.
  void Take();

  int cardid = 0;

 private:
  CardItem* card = nullptr;
  std::function<void()> clickCb;
};

// The free card offer of a card element or a book ("CardGet"). Closes
// itself once every offered card is taken; "close" leaves the rest.
class CardGetPanel final : public BasePanel {
 public:
  CardGetPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;
  void OnInit() override;

  // The request's card ids.
  void ShowWithData(const std::any& data);
  void SetDataByIds(const std::vector<int>& ids);
  // Escape leaves the offer as "close" does.
  bool OnEscape() override;

  const std::vector<int>& CardIds() const { return cardIdList; }

 private:
  void checkClose();

  ui::GList* cardglist = nullptr;
  ui::GButton* closebtn = nullptr;
  std::vector<int> cardIdList;
  int curcount = 0;
};

}  // namespace pelto
