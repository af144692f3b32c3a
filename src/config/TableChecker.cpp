#include "config/TableChecker.h"

#include <cctype>
#include <string_view>

#include "config/ConfigManager.h"
#include "config/ContentChecks.h"
#include "platform/Errors.h"

namespace pelto {
namespace {

// Every table must load; all that cannot are reported together in one error,
// their messages joined by " | ". Values outside their field's range are
// problems of the check, kept as read so every other check still runs.
void LoadAllTables(ConfigManager& cfg, std::vector<std::string>& problems) {
  std::string failures;
  for (ConfigMapBase* table : cfg.AllTables()) {
    try {
      table->LoadForCheck(problems);
    } catch (const platform::ContentError& e) {
      failures += (failures.empty() ? "" : " | ") + std::string(e.what());
    }
  }
  if (!failures.empty()) throw platform::ContentError(failures);
}

// Indices are filled in increasing order, so "$1" is replaced inside "$10":
// a template index of two digits or more never shows its own parameter.
void CheckPlaceholders(const std::string& table, int id, const std::string& text, std::string_view prefix,
                       std::vector<std::string>& problems) {
  for (auto pos = text.find(prefix); pos != std::string::npos; pos = text.find(prefix, pos + 1)) {
    std::size_t digits = pos + prefix.size();
    std::size_t end = digits;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end - digits < 2) continue;
    problems.push_back(table + " " + std::to_string(id) + " desc: placeholder " + text.substr(pos, end - pos) +
                       " is beyond the ten parameters a template can hold (0-9)");
  }
}

template <class T>
void CheckDescs(const ConfigMap<T>& map, std::initializer_list<std::string_view> prefixes,
                std::vector<std::string>& problems) {
  for (const T& t : map.Values())
    for (std::string_view prefix : prefixes) CheckPlaceholders(map.Name(), t.id, t.desc, prefix, problems);
}

}  // namespace

std::vector<std::string> TableChecker::RunAll(const TemplateLookup& templates) {
  std::vector<std::string> problems;
  ConfigManager& cfg = ConfigManager::Registered();
  LoadAllTables(cfg, problems);

  if (!cfg.GameConfig.ContainsKey(GameTemp::InstId))
    problems.push_back("game 1 id: missing (the game settings record)");
  CheckDescs(cfg.SkillConfig, {"$", "$atk"}, problems);
  CheckDescs(cfg.ElementConfig, {"$"}, problems);
  CheckDescs(cfg.BookConfig, {"$"}, problems);
  CheckDescs(cfg.KillSkillConfig, {"$", "&"}, problems);
  // Template numbers and traits come from the factories' own tables.
  ContentChecks::Run(cfg, templates, problems);
  // Each area's check is added here as it lands.
  return problems;
}

}  // namespace pelto
