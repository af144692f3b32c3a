/*
 * Tests a layer against the config tables before it is built and throws a content error at the
 * first thing that does not fit. Check looks at the layer's row, the map skill, the monsters, the
 * fixed elements and finally the unit total from MaxUnits. A layer that passes is remembered per
 * world in PassedLayers, keyed by what can change the answer, so entering it again costs one
 * look-up until a table is reloaded.
 */
#include "battle/LayerCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "app/AppMain.h"
#include "battle/MapConst.h"
#include "config/ConfigManager.h"
#include "platform/Errors.h"
#include "platform/GameWorld.h"
#include "units/BattleConst.h"
#include "units/UnitConst.h"

namespace pelto {
namespace {
ConfigManager& Cfg() { return *AppMain::Inst().ConfigMgr(); }

// Both ends count: a range of 3 to 5 holds layers 3, 4 and 5. A list with fewer than two entries
// matches no layer.
bool OnLayer(const std::vector<int>& range, int layer) {
  return range.size() >= 2 && range[0] <= layer && layer <= range[1];
}

[[noreturn]] void Fail(const std::string& table, int layer, const std::string& why) {
  throw platform::ContentError("layer " + std::to_string(layer) + " cannot be generated: table " + table + ": " + why);
}

int ElementCandidates(int type, int layer) {
  int n = 0;
  for (auto& e : Cfg().ElementConfig.Values())
    if (e.type == type && OnLayer(e.layer, layer)) ++n;
  return n;
}

// Elements a typed draw of `count` yields (a request of 0 or fewer draws one).
std::int64_t Drawn(std::int64_t count, int candidates) {
  // With 4 candidates a count of 0 gives 1 and a count of 6 gives 4; with no candidates the result
  // is 0 whatever was asked.
  return std::min<std::int64_t>(std::max<std::int64_t>(1, count), candidates);
}

struct Range {
  int lo = 0;
  int hi = 0;
};
// Accepts the table's list in either order: 4, 1 becomes 1 to 4. A single entry 2 becomes 2 to 2,
// and an empty list 0 to 0.
Range RangeOf(const std::vector<int>& v) {
  if (v.size() < 2) return {v.empty() ? 0 : v[0], v.empty() ? 0 : v[0]};
  return {std::min(v[0], v[1]), std::max(v[0], v[1])};
}
}  // namespace

int LayerCheck::MaxUnits(int layer, bool shop) {
  const BattleTemp* t = Cfg().BattleConfig.Get(layer);
  // A layer without a row counts as 0 units; Check reports the missing row before it gets here.
  if (!t) return 0;
  // Elements of type 0 whose first layer entry is 0 stand on every layer, outside the drawn
  // counts.
  int always = 0;
  for (auto& e : Cfg().ElementConfig.Values())
    if (e.type == 0 && !e.layer.empty() && e.layer[0] == 0) ++always;
  int c1 = ElementCandidates(1, layer), c2 = ElementCandidates(2, layer);
  int c3 = ElementCandidates(3, layer), c5 = ElementCandidates(5, layer);
  Range r2 = RangeOf(t->ele2), r3 = RangeOf(t->ele3), r5 = RangeOf(t->ele5);
  // Walk every combination of drawn counts (the table ranges keep each within
  // the grid, and the sums are taken in 64 bits). Past the candidate count a larger
  // count draws no more of its type and leaves less for type 1, so the span
  // above it cannot raise the total.
  auto clip = [](Range r, int cand) { return Range{r.lo, std::min(r.hi, std::max(r.lo, std::max(1, cand)))}; };
  // With 3 candidates a range of 1 to 9 shrinks to 1 to 3. The low end is never cut: 5 to 9
  // becomes 5 to 5, so at least one count is still tried.
  r2 = clip(r2, c2);
  r3 = clip(r3, c3);
  r5 = clip(r5, c5);
  std::int64_t most = 0;
  for (int a = r2.lo; a <= r2.hi; ++a)
    for (int b = r3.lo; b <= r3.hi; ++b)
      for (int c = r5.lo; c <= r5.hi; ++c) {
        // Type 1 takes what the others leave of elecount. With elecount 6, counts 2, 1 and 0 and
        // enough candidates, that is 2 + 1 + 0 + 3 = 6. A remainder of 0 or less still draws one:
        // elecount 3 with counts 2, 1 and 1 leaves -1 and totals 5.
        std::int64_t n = (a != 0 ? Drawn(a, c2) : 0) + (b != 0 ? Drawn(b, c3) : 0) + (c != 0 ? Drawn(c, c5) : 0) +
                         Drawn(std::int64_t{t->elecount} - a - b - c, c1);
        most = std::max(most, n);
      }
  // Normal monsters are what hard and boss ones leave of moncount. With moncount 3, hardcount 2
  // and bosscount 2 the rest is -1, taken as 0, and the total is 4 monsters, not 3.
  std::int64_t normal = std::int64_t{t->moncount} - t->hardcount - t->bosscount;
  std::int64_t monsters = std::max<std::int64_t>(0, normal) + std::max(0, t->hardcount) + std::max(0, t->bosscount);
  std::int64_t units = always + most + (shop ? 1 : 0) + monsters;
  // Capped rather than wrapped, so an oversized total still compares as larger than the grid.
  return static_cast<int>(std::min<std::int64_t>(units, std::numeric_limits<int>::max()));
}

namespace {
// The layers found buildable, by layer, difficulty (the top one or not) and
// shop chance (some or none), with the tables they were checked against:
// every layer of every run is checked as it is entered. Kept per world.
class PassedLayers {
 public:
  // Has must run before Add: it is the call that drops results of other tables and stamps the
  // present ones.
  bool Has(const ConfigManager& cfg, int layer, bool top, bool shop) {
    int slot = Slot(layer, top, shop);
    if (!SameTables(cfg)) {
      passed_.clear();
      Stamp(cfg);
    }
    return slot >= 0 && slot < static_cast<int>(passed_.size()) && passed_[slot];
  }
  void Add(int layer, bool top, bool shop) {
    int slot = Slot(layer, top, shop);
    if (slot < 0) return;
    if (slot >= static_cast<int>(passed_.size())) passed_.resize(slot + 1, 0);
    passed_[slot] = 1;
  }

 private:
  static constexpr int kMostLayers = 4096;  // deeper layers are checked every time
  static int Slot(int layer, bool top, bool shop) {
    if (layer < 0 || layer >= kMostLayers) return -1;
    // Four slots per layer: layer 7 at the top difficulty without a shop is 7 * 4 + 2 = 30.
    return layer * 4 + (top ? 2 : 0) + (shop ? 1 : 0);
  }
  static std::array<const ConfigMapBase*, 4> Tables(const ConfigManager& cfg) {
    return {&cfg.BattleConfig, &cfg.SkillConfig, &cfg.MonsterConfig, &cfg.ElementConfig};
  }
  bool SameTables(const ConfigManager& cfg) const {
    auto tables = Tables(cfg);
    for (size_t i = 0; i < tables.size(); ++i)
      if (tables[i] != tables_[i] || tables[i]->Generation() != generations_[i]) return false;
    return true;
  }
  void Stamp(const ConfigManager& cfg) {
    tables_ = Tables(cfg);
    for (size_t i = 0; i < tables_.size(); ++i) generations_[i] = tables_[i]->Generation();
  }

  std::vector<char> passed_;
  std::array<const ConfigMapBase*, 4> tables_{};
  std::array<unsigned, 4> generations_{};
};
}  // namespace

void LayerCheck::Check(int layer, int level, int shopRate) {
  auto& cfg = Cfg();
  bool top = level == BattleConst::Level_Max;
  bool shop = shopRate > 0;
  PassedLayers& passed = WorldLocal<PassedLayers>();
  if (passed.Has(cfg, layer, top, shop)) return;
  if (!cfg.BattleConfig.ContainsKey(layer)) Fail("battle", layer, "no row for this layer");
  const BattleTemp* t = cfg.BattleConfig.Get(layer);

  if (level == BattleConst::Level_Max) {
    // Ten layers share a band: layers 1 to 10 give 1, layer 11 gives 2.
    int band = (layer - 1) / 10 + 1;
    bool any = std::any_of(cfg.SkillConfig.Values().begin(), cfg.SkillConfig.Values().end(),
                           [band](const SkillTemp& s) { return s.grouptype == 5 && s.level == band; });
    if (!any) Fail("Skill", layer, "no map skill (grouptype 5) of level " + std::to_string(band));
  }

  // Ordered by monster level: normal is 1, hard 2, boss 3. A grade the row does not ask for may
  // have no monster.
  const std::int64_t counts[] = {std::int64_t{t->moncount} - t->hardcount - t->bosscount, t->hardcount, t->bosscount};
  for (int grade = 1; grade <= 3; ++grade) {
    if (counts[grade - 1] <= 0) continue;
    bool any = std::any_of(cfg.MonsterConfig.Values().begin(), cfg.MonsterConfig.Values().end(),
                           [&](const MonsterTemp& m) { return m.level == grade && OnLayer(m.layer, layer); });
    if (!any) Fail("monster", layer, "no monster of level " + std::to_string(grade) + " for this layer");
  }

  const ElementTemp* door = cfg.ElementConfig.ContainsKey(UnitConst::EleId_CloseDoor)
                                ? cfg.ElementConfig.Get(UnitConst::EleId_CloseDoor)
                                : nullptr;
  if (!door || door->type != 0 || door->layer.empty() || door->layer[0] != 0)
    Fail("element", layer, "element 1 (the closed exit) is not placed on every layer (type 0, layer[0] 0)");
  if (!cfg.ElementConfig.ContainsKey(UnitConst::EleId_Door)) Fail("element", layer, "no element 3 (the open exit)");
  if (shopRate > 0 && !cfg.ElementConfig.ContainsKey(UnitConst::EleId_Shop))
    Fail("element", layer, "no element 401 (the shop)");

  int units = MaxUnits(layer, shopRate > 0);
  if (units > MapConst::GridCount)
    Fail("battle", layer, "up to " + std::to_string(units) + " units (elements and monsters) for 16 cells");
  // Reached only when nothing threw, so a failed layer is checked again the next time.
  passed.Add(layer, top, shop);
}

}  // namespace pelto
