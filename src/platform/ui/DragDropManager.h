#pragma once
#include <any>
#include <memory>

#include "platform/ui/GObject.h"

namespace pelto::ui {

// Drag and drop through an agent: the agent is put on the root at the touch,
// above everything, not touchable, and follows the touch; when the touch ends
// it is taken off and the data is dropped on the first object under the
// touch, walking up its parents, that listens to onDrop.
class DragDropManager {
 public:
  static DragDropManager& Inst();

  // Refused (false) while a drag is already going on.
  bool StartDrag(std::shared_ptr<GObject> agent, std::any data, int touchId);
  void Cancel();
  bool Dragging() const { return agent_ != nullptr; }
  GObject* Agent() const { return agent_.get(); }

  // The object that would get a drop at a global point, or null.
  static GObject* FindDropTarget(Vec2 global, const GObject* exclude = nullptr);
  // Delivers onDrop there; false when nobody listens.
  static bool DeliverDrop(Vec2 global, std::any data, int touchId = 0, const GObject* exclude = nullptr);

 private:
  void Ended(EventContext& ctx);
  std::shared_ptr<GObject> agent_;
  std::any data_;
  int dragEndHandle_ = 0;
};

}  // namespace pelto::ui
