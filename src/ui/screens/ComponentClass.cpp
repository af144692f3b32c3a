/*
 * Hands each class's creator to the UI toolkit under its package and component names.
 */
#include "ui/screens/ComponentClass.h"

#include "ui/screens/UIUtils.h"

namespace pelto {

void ComponentClass::RegisterAll(const std::vector<ComponentClass>& classes) {
  for (const ComponentClass& c : classes) UIUtils::SetPackageItemExtension(c.pkg, c.component, c.create);
}

}  // namespace pelto
