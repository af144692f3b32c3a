/*
 * Shows the finished runs as rows of a list, with a word in their place when there are none. The
 * constructor fills in the panel's names before it builds the UI, OnInit binds the children and
 * gives the list its row renderer, and OnShown loads the runs and sets the row count. The renderer
 * reads the loaded runs by index, so they have to be in place before the list is told how many
 * rows it has.
 */
#include "ui/screens/HistoryPanel.h"

#include "config/LangTemp.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/RankPanel.h"
#include "ui/screens/ViewName.h"

namespace pelto {

// --- HistoryItem ---

const ComponentBinding& HistoryItem::Binding() {
  using B = ComponentBinding;
  using I = HistoryItem;
  static const B b{"History",
                   "HistoryItem",
                   {B::Ctrl("c1", &I::resultCon), B::Child("result", &I::resulttext), B::Child("title", &I::titletext),
                    B::Child("date", &I::datetext), B::Child("detail", &I::detailtext)}};
  return b;
}

void HistoryItem::OnConstruct() { Binding().Apply(*this, *this); }

void HistoryItem::SetData(const FinishedRunData& run) {
  if (resultCon) resultCon->SetSelectedIndex(run.won ? 0 : 1);
  if (resulttext) resulttext->SetText(LangTemp::Get(run.won ? kWonWord : kFellWord));
  if (titletext) titletext->SetText(RankItem::RoleName(run.role) + " - " + RankItem::LevelText(run.level));
  if (datetext) datetext->SetText(run.date);
  // A negative seed stands for a run without one: -1 shows the word for no seed, while 42 shows as
  // "42".
  std::string seed = run.seed < 0 ? LangTemp::Get(kNoSeedWord) : std::to_string(run.seed);
  if (detailtext)
    detailtext->SetText(
        LangTemp::FormatNumbered(kDetailWord, {std::to_string(run.layer), std::to_string(run.score), seed}));
}

// --- HistoryPanel ---

const ComponentBinding& HistoryPanel::Binding() {
  using B = ComponentBinding;
  using P = HistoryPanel;
  static const B b{"History",
                   "HistoryPanel",
                   {B::Child("list", &P::runlist), B::Child("closebtn", &P::closebtn),
                    B::Child("empty", &P::emptytext)}};
  return b;
}

const std::vector<ComponentClass>& HistoryPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<HistoryItem>("History", "HistoryItem")};
  return classes;
}

void HistoryPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

HistoryPanel::HistoryPanel() {
  panelName = ViewName::History;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

void HistoryPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (runlist)
    runlist->itemRenderer = [this](int index, ui::GObject* item) {
      // The index is not checked against runs here; it stays in range because OnShown takes the
      // row count from that same vector.
      if (auto* row = dynamic_cast<HistoryItem*>(item)) row->SetData(runs[index]);
    };
  if (closebtn) closebtn->onClick.Add([this] { Hide(); });
}

void HistoryPanel::OnShown() {
  BasePanel::OnShown();
  // Loading comes before SetNumItems, since a row drawn from the previous list could show an old
  // run or index past its end.
  runs = RunHistory::Load();
  if (runlist) runlist->SetNumItems(static_cast<int>(runs.size()));
  if (emptytext) {
    // Visibility is set on each showing, so the word goes away again once a first run has been
    // stored.
    emptytext->SetVisible(runs.empty());
    emptytext->SetText(LangTemp::Get(kEmptyWord));
  }
}

bool HistoryPanel::OnEscape() {
  Hide();
  return true;
}

}  // namespace pelto
