#pragma once
#include <memory>

#include "actions/BaseAction.h"

namespace pelto {

// Line, 0.2/0.2: a pause in the timeline.
class NoneAction : public BaseAction {
 public:
  static std::shared_ptr<NoneAction> Create();
  void Init() override;
  bool PlayTickOnlyShows() const override { return true; }
};

}  // namespace pelto
