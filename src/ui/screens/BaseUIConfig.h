#pragma once
#include <string>
#include <vector>

#include "ui/screens/ComponentClass.h"

namespace pelto {

// The component registry of the shared packages, set up once at start-up.
class BaseUIConfig {
 public:
  // Adds the shared packages through the resource manager and binds their
  // component classes, in table order. Then checks every name the game binds
  // (panels and components) against the package files: a screen half-bound
  // is a content error, thrown before anything is shown.
  static void Init();

  static const std::vector<std::string>& SharedPackages();
  static const std::vector<ComponentClass>& Components();
};

}  // namespace pelto
