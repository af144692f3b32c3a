#pragma once
#include <type_traits>

#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

// The word for the kind of object a field holds, as the package files name it.
template <class T>
std::string ComponentBinding::KindName() {
  // Types are compared exactly, not by base class, so the order of the branches doesn't matter. A
  // GList field gives "list", while a game class such as CardItem falls through to the last
  // branch.
  if constexpr (std::is_same_v<T, ui::GButton>) return "button";
  else if constexpr (std::is_same_v<T, ui::GTextInput>) return "input";
  else if constexpr (std::is_same_v<T, ui::GTextField>) return "text";
  else if constexpr (std::is_same_v<T, ui::GList>) return "list";
  else if constexpr (std::is_same_v<T, ui::GSlider>) return "slider";
  else if constexpr (std::is_same_v<T, ui::GProgressBar>) return "progress";
  else if constexpr (std::is_same_v<T, ui::GLoader>) return "loader";
  else if constexpr (std::is_same_v<T, ui::GGraph>) return "graph";
  else if constexpr (std::is_same_v<T, ui::GImage>) return "image";
  else if constexpr (std::is_same_v<T, ui::GObject>) return "object";
  else if constexpr (std::is_same_v<T, ui::GComponent>) return "component";
  else return "component bound to its game class";
}

}  // namespace pelto
