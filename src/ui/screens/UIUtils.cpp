#include "ui/screens/UIUtils.h"

#include "config/DescUtils.h"
#include "config/LangTemp.h"

namespace pelto {

std::string UIUtils::GetTextColor(int n) { return DescUtils::Highlight(n); }

std::string UIUtils::GetAttrText(int key) { return LangTemp::Get(key); }

}  // namespace pelto
