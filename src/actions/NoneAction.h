#pragma once
#include <memory>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Line, 0.2/0.2: a pause in the timeline.
class NoneAction : public BaseAction {
 public:
  static WorldPtr<NoneAction> Create();
  void Init() override;
  bool PlayTickOnlyShows() const override { return true; }
};

}  // namespace pelto
