#pragma once
#include <string>

namespace pelto::ui {

// Writes an error line the first time this exact text comes up: lookups of
// missing names repeat every frame, the log should say it once.
void LogErrorOnce(const std::string& text);

}  // namespace pelto::ui
