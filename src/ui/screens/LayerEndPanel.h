#pragma once
#include <any>
#include <vector>

#include "battle/RunFlow.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The reward after a won layer ("LayerEnd"): one of three cards, one of the
// layer's treasures, and the next button, which pays the gold reward and
// enters the next layer. Rebuilt for every layer (going on disposes it).
class LayerEndPanel final : public BasePanel {
 public:
  static constexpr float kTakenFade = 0.3f;
  static constexpr float kCardScale = 1.25f;  // the faces are shown larger than in the hand

  LayerEndPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;
  // A popup the player must answer: Escape does not close it.
  bool OnEscape() override { return false; }

  // The request's LayerEndOffer.
  void ShowWithData(const std::any& data);
  void SetData(const std::vector<int>& clist, const std::vector<int>& tlist);

  void clickItem(ui::GObject* item);
  void clickTreaItem(ui::GObject* item);
  void clickNext();
  void clickAdCardBtn();
  // The ad's reward: three new card offers, once per layer end.
  void AdRefreshCards();

  const std::vector<int>& CardIds() const { return cardIds; }
  const std::vector<int>& TreaIds() const { return treaIds; }

 private:
  void renderCards();

  ui::GList* cardglist = nullptr;
  ui::GButton* nextbtn = nullptr;
  ui::GList* treaglist = nullptr;
  ui::GTextField* moneytext = nullptr;
  ui::Controller* c1 = nullptr;
  ui::GButton* adcardbtn = nullptr;
  ui::GTextField* cardlabel = nullptr;
  ui::GTextField* cardtaken = nullptr;
  ui::GTextField* trealabel = nullptr;
  ui::GTextField* treataken = nullptr;

  std::vector<int> cardIds;
  std::vector<int> treaIds;
  bool treasureTaken = false;
  RunFlow::NextGate nextGate;  // warns once when treasures are left untaken
};

}  // namespace pelto
