/*
 * Runs one drag at a time, from a touch to a drop. StartDrag places the agent on the root and
 * subscribes to its drag end; that event takes the agent off and delivers the data, while Cancel
 * discards the data without a drop.
 */
#include "platform/ui/DragDropManager.h"

#include <climits>

#include "platform/ui/GRoot.h"

namespace pelto::ui {

DragDropManager& DragDropManager::Inst() {
  static DragDropManager mgr;
  return mgr;
}

bool DragDropManager::StartDrag(std::shared_ptr<GObject> agent, std::any data, int touchId) {
  if (agent_ || !agent) return false;
  GRoot& root = GRoot::Inst();
  if (!root.IsTouchDown(touchId)) return false;
  agent_ = agent;
  data_ = std::move(data);
  agent->SetTouchable(false);
  agent->SetDraggable(true);
  agent->SetSortingOrder(INT_MAX);
  root.AddChild(agent);
  Vec2 p = root.TouchPosition(touchId);
  if (agent->PivotAsAnchor()) agent->SetXY(p.x, p.y);
  else agent->SetXY(p.x - agent->Width() / 2, p.y - agent->Height() / 2);
  dragEndHandle_ = agent->onDragEnd.Add([this](EventContext& ctx) { Ended(ctx); });
  agent->StartDrag(touchId);
  return true;
}

void DragDropManager::Cancel() {
  if (!agent_) return;
  // This empties agent_ before StopDrag, so an end event raised from there would find no drag to
  // finish.
  auto agent = std::move(agent_);
  agent->onDragEnd.Remove(dragEndHandle_);
  agent->StopDrag();
  agent->RemoveFromParent();
  data_.reset();
}

void DragDropManager::Ended(EventContext& ctx) {
  auto agent = std::move(agent_);
  if (!agent) return;
  agent->onDragEnd.Remove(dragEndHandle_);
  agent->RemoveFromParent();
  std::any data = std::move(data_);
  // Agent and data are cleared before delivery, so an onDrop listener can start a new drag.
  data_.reset();
  DeliverDrop(ctx.pos, std::move(data), ctx.touchId, agent.get());
}

GObject* DragDropManager::FindDropTarget(Vec2 global, const GObject* exclude) {
  for (GObject* o = GRoot::Inst().HitTest(global); o; o = o->Parent())
    if (o != exclude && !o->onDrop.IsEmpty() && !o->IsDisposed()) return o;
  return nullptr;
}

bool DragDropManager::DeliverDrop(Vec2 global, std::any data, int touchId, const GObject* exclude) {
  GObject* target = FindDropTarget(global, exclude);
  if (!target) return false;
  auto keep = target->Self();
  EventContext ctx;
  ctx.sender = ctx.initiator = target;
  ctx.touchId = touchId;
  ctx.pos = global;
  ctx.data = std::move(data);
  target->onDrop.Call(ctx);
  return true;
}

}  // namespace pelto::ui
