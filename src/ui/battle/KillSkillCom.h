#pragma once
#include "app/GEventCenter.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// The kill-skill button: which kill skill a full gauge strikes, and while one
// is active its remaining count.
class KillItem : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  int CurId() const { return curid; }
  void SetCurId(int id);
  void ChangeTitle();
  void ChangeStatus(int v, int max);
  void ShowByIcon(int id);

 private:
  void OnKillId(const GEvent& e);
  void SyncId();
  int curid = -1;
  ui::GTextField* num = nullptr;
  ui::Controller* c1 = nullptr;
  ui::Transition* t0 = nullptr;
};

// The soul gauge with the kill-skill button.
class KillSkillCom : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;
  void Init();
  void UpdateCount();
  KillItem* Item() const { return typebtn; }

 private:
  void OnSoul(const GEvent& e);
  ui::GProgressBar* bar = nullptr;
  KillItem* typebtn = nullptr;
};

}  // namespace pelto
