#pragma once
#include <vector>

#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "profile/RunHistory.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;
class ComponentClass;

// "History"/"HistoryItem": one finished run. Won or fell shows as a picture
// and a word, never by colour alone.
class HistoryItem final : public ui::GComponent {
 public:
  static constexpr int kWonWord = 74;
  static constexpr int kFellWord = 75;
  static constexpr int kDetailWord = 73;  // "Layer $0 - score $1 - seed $2"
  static constexpr int kNoSeedWord = 76;

  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(const FinishedRunData& run);

 private:
  ui::Controller* resultCon = nullptr;  // page 0 won, 1 fell
  ui::GTextField* resulttext = nullptr;
  ui::GTextField* titletext = nullptr;
  ui::GTextField* datetext = nullptr;
  ui::GTextField* detailtext = nullptr;
};

// The run history ("History", a page from the main menu): the last finished
// runs kept in the data folder, newest first, read again at each showing.
class HistoryPanel final : public BasePanel {
 public:
  static constexpr int kEmptyWord = 72;

  HistoryPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;

  void OnInit() override;
  void OnShown() override;
  // Escape goes back, as the close button does.
  bool OnEscape() override;

  const std::vector<FinishedRunData>& Runs() const { return runs; }

 private:
  ui::GList* runlist = nullptr;
  ui::GButton* closebtn = nullptr;
  ui::GTextField* emptytext = nullptr;
  std::vector<FinishedRunData> runs;
};

}  // namespace pelto
