#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class BaseUnitData;
class ComponentBinding;
class ElementData;
class ElementGrid;
class LockGrid;
class MapGrid;
class MonsterData;
class MonsterGrid;
class RangeGridCom;

// The centre frame: the 16 cells, the monster and element views over them,
// the lock markers, the targeting marks and the round counter.
class BattleCenterFrame : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  void Init();
  MapGrid* GetGridByIndex(int index) const;
  ui::GComponent* GetUnitUIByData(const BaseUnitData& unit) const;
  ui::GComponent* GetUnitUIByIndex(int pos) const;
  MonsterGrid* MonsterView(const MonsterData& mon) const;
  void ShowCells(const std::vector<int>& cells);
  void HideRange();
  int MarkedCells() const;
  // The cell keys of the keyboard block on every cell, while a card is held by key.
  void ShowKeyHints(bool on);
  bool KeyHintsShown() const;
  // Floating numbers join the HUD layer, which shares the cells' coordinates.
  void AddDmgHud(const std::shared_ptr<ui::GObject>& hud);
  void AddAttrHud(const std::shared_ptr<ui::GObject>& hud);
  // A skill's name over the cell, in the effect layer.
  void PlaySkillNameOnGrid(int gridIndex, const std::string& name);

  const std::vector<MonsterGrid*>& MonsterViews() const { return monList; }
  const std::vector<ElementGrid*>& ElementViews() const { return eleList; }

 private:
  struct Listener {
    const char* event;
    void (BattleCenterFrame::*fn)(const GEvent&);
  };
  static const std::vector<Listener>& Listeners();

  std::vector<ui::GComponent*> keyHints;
  void AddMonsterView(const WorldPtr<MonsterData>& mon);
  void AddElementView(const WorldPtr<ElementData>& ele);
  template <class T>
  void RemoveView(std::vector<T*>& views, const BaseUnitData* unit);

  void OnGridOpen(const GEvent& e);
  void offerUnitGuide();
  void OnGridLock(const GEvent& e);
  void OnAddEle(const GEvent& e);
  void OnAddMon(const GEvent& e);
  void OnEleUsed(const GEvent& e);
  // A used element's look: hidden or greyed as its row says.
  void ShowUsed(const ElementData& ele);
  void OnDelMon(const GEvent& e);
  void OnEleDel(const GEvent& e);
  void OnMonAct(const GEvent& e);
  void OnRound(const GEvent& e);
  void OnTickBuff(const GEvent& e);

  ui::GList* maplist = nullptr;
  ui::GTextField* round = nullptr;
  RangeGridCom* rangecom = nullptr;
  ui::GComponent* unitlayer = nullptr;
  ui::GComponent* effectlayer = nullptr;
  ui::GComponent* hudlayer = nullptr;
  std::vector<MonsterGrid*> monList;
  std::vector<ElementGrid*> eleList;
  std::vector<LockGrid*> lockList;
  bool listening = false;
};

}  // namespace pelto
