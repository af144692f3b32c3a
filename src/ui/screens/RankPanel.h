#pragma once
#include <optional>
#include <string>
#include <vector>

#include "net/RankData.h"
#include "net/RankUtils.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;
struct ComponentClass;

// "Rank"/"RankItem": one row of the leaderboard. The name came from another
// player and is shown as plain text.
class RankItem final : public ui::GComponent {
 public:
  static constexpr int kTopPages = 3;    // gold, silver, bronze; every other row page 3
  static constexpr int kLevelWord = 38;  // 38, 39, 40 name the difficulties
  static constexpr int kLevels = 3;
  static constexpr const char* kLayerOf = "/30";

  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(const RankData& data, int index);

  // A difficulty's word, or its number when it has none.
  static std::string LevelText(int level);
  // The role table's name of `id`; "?" for a role the table does not hold.
  static std::string RoleName(int id);

  RankData Rank;
  int RankIndex = 0;

 private:
  ui::Controller* colorCon = nullptr;
  ui::Controller* sortCon = nullptr;
  ui::GTextField* indextext = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GTextField* roletext = nullptr;
  ui::GTextField* scoretext = nullptr;
  ui::GTextField* leveltext = nullptr;
  ui::GTextField* layertext = nullptr;
};

// The leaderboard ("Rank", a page): the best runs as the server sends them.
// Every showing asks the server again; meanwhile the previous list stays
// under a busy mark. A failed request or an answer that is no list says so
// in one line. Hidden, never disposed.
class RankPanel final : public BasePanel {
 public:
  enum Page { PageList = 0, PageBusy = 1, PageMessage = 2 };
  static constexpr int kBusyWord = 51;
  static constexpr int kUnreachableWord = 52;
  static constexpr int kTimedOutWord = 53;
  static constexpr int kBadAnswerWord = 54;
  static constexpr int kEmptyWord = 55;
  static constexpr int kVerifiedHelpWord = 57;  // the help sheet's line on the check mark

  RankPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;

  void OnInit() override;
  void OnShown() override;
  // Escape goes back, as the close button does.
  bool OnEscape() override;

  void recvList(const std::string& msg);
  void recvFailure(RankFailure why);
  void clickRankItem(ui::GObject* item);

  const std::vector<RankData>& Entries() const { return rankDataList; }
  int StatusPage() const { return c1 ? c1->SelectedIndex() : PageList; }

 private:
  void requestList();
  void showStatus(Page page, int word);
  void showList(std::vector<RankData> list);

  ui::GList* rankglist = nullptr;
  ui::GButton* closebtn = nullptr;
  ui::GButton* helpbtn = nullptr;
  ui::GComponent* helpcom = nullptr;
  ui::GTextField* statustext = nullptr;
  ui::Controller* c1 = nullptr;
  ui::Transition* spin = nullptr;

  std::vector<RankData> rankDataList;
  int requestSerial = 0;  // only the answer to the latest request is shown
};

}  // namespace pelto
