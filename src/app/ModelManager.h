#pragma once
#include "app/Manager.h"

namespace pelto {

// Holds its place in the registry; no rule calls it.
class ModelManager : public Manager {};

}  // namespace pelto
