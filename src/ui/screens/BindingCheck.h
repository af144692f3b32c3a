#pragma once
#include <string>
#include <vector>

namespace pelto {

// Checks every name the game binds in the UI packages (each panel of the
// panel table and each component class of the registry) against the package
// files, building each bound component once. A package that cannot be read,
// a missing component and a missing or mismatched child, controller or
// transition each give one line "GameUI/<pkg> <component> <name>: problem".
class BindingCheck {
 public:
  static std::vector<std::string> Run();
};

}  // namespace pelto
