/*
 * Cross-checks the loaded config tables against each other and against rules the game has built
 * in, and turns every mismatch it finds into one line of text instead of stopping at the first. A
 * short-lived Checker borrows the config, the template traits and the output list, then walks the
 * tables in one fixed sequence. The sequence matters: the last layer and the index of which skills
 * belong to treasures and monsters are settled first, because later passes read them. While
 * passing over rows, the checker also gathers attribute keys in a set, and the word check then
 * demands display texts for the keys gathered by that point. Malformed ranges and short lists are
 * reported or skipped before anything indexes into them, so one bad row does not prevent the rest
 * from being checked.
 */
#include "config/ContentChecks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "config/ConfigManager.h"

namespace pelto {
namespace {

// ---- what the rules fix about the data --------------------------------------

constexpr int kDifficulties = 3;    // runs are played on difficulty 0, 1 or 2
constexpr int kCells = 16;          // the 4 x 4 grid
constexpr int kShopDraws = 3;       // the shop offers three treasures
constexpr int kFirstKillSkill = 4;  // every run starts waiting on this kill skill
constexpr int kFallbackCard = 1200;

// Element ids the game creates by number.
constexpr int kCloseDoor = 1, kDoor = 3, kGold = 4, kShop = 401, kCardEle = 1000;

// Sounds the game plays by number.
constexpr int kFixedSounds[] = {1, 2, 3, 8, 9, 10, 12, 14, 19, 20, 21};

// Words the game shows by number (attribute names, guide texts and the
// difficulty names are added from the data and the difficulty count).
// clang-format off
constexpr int kFixedWords[] = {9, 10, 14, 17, 18, 19, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 41, 42,
                               1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 10001,
                               4001, 4002, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011,
                               5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014};
// clang-format on
// Words whose "$" is replaced by a value; without one the value is lost.
constexpr int kWordsWithValue[] = {22, 29, 30, 31, 33, 35, 100, 101, 102, 4011, 5002, 5004, 5005, 5011, 5013};
// Attribute keys the rules themselves read; their names are shown when they change.
constexpr int kAttrKeys[] = {1, 2, 3, 4, 6, 8, 105, 108, 109, 201, 202, 301, 302};
// Attribute 105, for example, needs word 105 for its plain name and word 2105 for the floating
// text.
constexpr int kFloatingAttrWord = 2000;  // floating attribute changes show word key + 2000

// Tick types and who can be their ticker.
constexpr int kTickUse = 0, kTickHit = 2, kTickAttack = 3, kTickNextLayer = 4, kTickDead = 6, kTickUseCard = 13,
              kTickOpenGrid = 14, kTickUseEle = 16, kTickMax = 17;
bool RoleCanTick(int t) { return t == 2 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10 || t == 17; }
bool MonsterCanTick(int t) { return t == 2 || t == 3 || t == 5 || t == 6 || t == 7 || t == 8 || t == 12; }
// The union of both lists: 2, 3, 5 to 10, 12 and 17. On another tick type, such as 4 or 13, there
// is no ticker for a template to read.
bool TickHasTicker(int t) { return RoleCanTick(t) || MonsterCanTick(t); }

// What a template reads and does comes from its registry entry (TemplateLookup);
// an unregistered number has none of these traits.
const SkillTraits kNoSkill;
// SkillOf() and BuffOf() return references to these shared objects for unregistered numbers, so
// callers can read traits without a null test.
const BuffTraits kNoBuff;

// A buff's parameters follow the buff id (equipment) or the kind's first value
// (kill skills) in their row's vars: buff parameter i is vars[1 + i].
constexpr std::size_t kBuffVarsFrom = 1;

// Behaviour numbers of the buff rows the game names.
const std::map<int, int> kNamedBuffs = {{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 103}};

// Element use types and the parameters each reads.
const std::map<int, std::size_t> kUseTypeVars = {{0, 0},   {1, 1},   {2, 0},   {3, 0},   {4, 2},   {5, 1},   {6, 1},
                                                 {7, 4},   {8, 1},   {9, 1},   {10, 1},  {101, 0}, {301, 3}, {302, 2},
                                                 {303, 3}, {304, 4}, {401, 0}, {501, 1}, {502, 1}, {1000, 0}};
// The four equipment use types hold a buff id in vars[0], which is why Element() treats them apart
// from the others.
bool IsEquipment(int usetype) { return usetype >= 301 && usetype <= 304; }
// Use types after which the element must go (or grey out): used again, they pay again.
bool IsConsumable(int usetype) {
  // Of the use types in kUseTypeVars, only 0, 2, 3 and 401 fall outside this test and may stay
  // usable.
  return usetype == 1 || (usetype >= 4 && usetype <= 10) || usetype == 101 || IsEquipment(usetype) || usetype == 501 ||
         usetype == 502 || usetype == 1000;
}
// Type 0 is left out because those elements are placed by their layer start and not drawn. The
// same split decides what MostElements() counts as fixed and what it counts as a group.
bool IsDrawnType(int type) { return type == 1 || type == 2 || type == 3 || type == 5; }

std::string Str(std::int64_t v) { return std::to_string(v); }

// Gives "[1, 3]" for two values and "[]" for none, so a malformed range can be shown in a message
// whatever its length.
std::string ListText(const std::vector<int>& v) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + Str(v[i]);
  return s + "]";
}

// Both ends are inclusive: [1, 10] holds layers 1 and 10. A list with fewer than two values
// matches no layer, so a row with a broken range is never counted as a candidate.
bool InRange(const std::vector<int>& range, int layer) {
  return range.size() >= 2 && range[0] <= layer && layer <= range[1];
}

// ---- the checker --------------------------------------------------------------

class Checker {
 public:
  // Only references are kept, so the config, the lookup and the output list must all outlive the
  // checker.
  Checker(const ConfigManager& cfg, const TemplateLookup& templates, std::vector<std::string>& out)
      : cfg_(cfg), templates_(templates), out_(out) {}

  void Run() {
    // Without the game row, Game() is skipped and maxLayer_ stays 0, which turns the loops over
    // layers into no-ops. The checks of individual rows still run.
    const GameTemp* game =
        cfg_.GameConfig.ContainsKey(GameTemp::InstId) ? cfg_.GameConfig.Get(GameTemp::InstId) : nullptr;
    // The layers walked below; a last layer out of range is reported by the
    // reader and walks none.
    maxLayer_ = game && FieldRanges::Layer.Holds(game->maxlayer) ? game->maxlayer : 0;
    // Must come before Skills(), which decides from these sets whether a skill is checked as the
    // role's, as a monster's, or as both.
    IndexSkillUses();
    if (game) Game(*game);
    Layers();
    Monsters();
    Skills();
    Cards();
    Treasures();
    KillSkills();
    Buffs();
    Elements();
    Books();
    Roles();
    Sounds();
    // Has to follow Game(), Skills(), KillSkills(), Elements() and Books(), because it reads the
    // attribute keys those passes put into usedAttrs_.
    Words();
    SmallTables();
    Names();
  }

 private:
  // Builds "table id field: problem", so a message about row 7 of the battle table starts with
  // "battle 7 elecount: ". Callers pass id 0 when the problem concerns a whole table and not one
  // row.
  void Report(std::string_view table, int id, std::string_view field, const std::string& problem) {
    out_.push_back(std::string(table) + " " + Str(id) + " " + std::string(field) + ": " + problem);
  }

  bool SkillExists(int id) const { return cfg_.SkillConfig.ContainsKey(id); }
  const SkillTraits& SkillOf(int tempid) const {
    // The lookup function itself may be unset, in which case every template is treated as having
    // no traits. Skills() applies the same test before it reports a template as unregistered.
    const SkillTraits* t = templates_.skill ? templates_.skill(tempid) : nullptr;
    return t ? *t : kNoSkill;
  }
  // Takes the behaviour number in a buff row's tickfun, not the id of the row.
  const BuffTraits& BuffOf(int tickfun) const {
    const BuffTraits* t = templates_.buff ? templates_.buff(tickfun) : nullptr;
    return t ? *t : kNoBuff;
  }
  bool IsAttack(int tempid) const { return SkillOf(tempid).carrier == TemplateCarrier::Attack; }
  // The attribute key a buff row's parameters name, when its behaviour reads one.
  void NeedBuffAttr(int buffRow, const std::vector<int>& vars) {
    // A missing buff row is reported by the callers or by Buffs(), so it is passed over here
    // without a second message.
    if (!cfg_.BuffConfig.ContainsKey(buffRow)) return;
    int param = BuffOf(cfg_.BuffConfig.Get(buffRow)->tickfun).attrParam;
    // With attrParam 0 and vars {9, 105, 3}, the key is vars[1 + 0], which is 105. The bounds test
    // matters because callers may pass a row whose vars were already found too short.
    if (param != BuffTraits::kNone && kBuffVarsFrom + param < vars.size()) NeedAttr(vars[kBuffVarsFrom + param]);
  }
  // Sound 0 is accepted without a row in the music table; any other number needs one.
  bool SoundOk(int id) const { return id == 0 || cfg_.MusicConfig.ContainsKey(id); }
  void NeedSound(std::string_view table, int id, std::string_view field, int sound) {
    if (!SoundOk(sound)) Report(table, id, field, "sound " + Str(sound) + " is not in the music table");
  }
  // Keys out of range are reported by the reader (and have no word).
  void NeedAttr(int key) {
    // A set, so a key used by many rows has its words checked, and reported if absent, only once.
    if (FieldRanges::Amount.Holds(key)) usedAttrs_.insert(key);
  }

  // Which carrier each skill row serves: the trigger rules differ by owner.
  void IndexSkillUses() {
    // Monster rows store the skill for difficulty 0, and the next two ids serve difficulties 1 and
    // 2: entry 100 marks skills 100, 101 and 102. Ids without a Skill row may land in the set,
    // which does no harm because Skills() only looks up rows that exist. A monster's atkskill is
    // not indexed, so an attack template used there does not count as a carried skill.
    for (const CardTemp& c : cfg_.CardConfig.Values()) cardSkills_[c.skillid].push_back(c.id);
    for (const TreasureTemp& t : cfg_.TreasureConfig.Values()) treasureSkills_.insert(t.skillid);
    for (const MonsterTemp& m : cfg_.MonsterConfig.Values())
      for (int s : m.skill)
        if (s != 0 && FieldRanges::Id.Holds(s))
          for (int d = 0; d < kDifficulties; ++d) monsterSkills_.insert(s + d);
    for (const SkillTemp& s : cfg_.SkillConfig.Values())
      if (s.grouptype == 5) monsterSkills_.insert(s.id);
  }

  // ---- game and layers

  void Game(const GameTemp& g) {
    if (static_cast<int>(g.monHpAdd.size()) < kDifficulties)
      Report("game", g.id, "monHpAdd", "needs an entry for each difficulty 0-2, has " + Str(int(g.monHpAdd.size())));
    if (static_cast<int>(g.monAtkAdd.size()) < kDifficulties)
      Report("game", g.id, "monAtkAdd", "needs an entry for each difficulty 0-2, has " + Str(int(g.monAtkAdd.size())));
    // An odd length is reported, and the loop below still reads the complete pairs. Its i + 1
    // bound keeps it off the leftover value: {1, 5, 2} yields key 1 only.
    if (g.bornbuffs.size() % 2 != 0) Report("game", g.id, "bornbuffs", "is not a list of (attribute, amount) pairs");
    for (std::size_t i = 0; i + 1 < g.bornbuffs.size(); i += 2) NeedAttr(g.bornbuffs[i]);
    for (int guide : g.guides)
      if (FieldRanges::Id.Holds(guide) && !cfg_.LangConfig.ContainsKey(3000 + guide))
        Report("game", g.id, "guides", "guide " + Str(guide) + " has no text (word " + Str(3000 + guide) + ")");
    // On difficulty 2 every layer draws a map skill from its band of ten.
    for (int band = 1; band <= (maxLayer_ - 1) / 10 + 1 && maxLayer_ >= 1; ++band) {
      // Bands count from 1 in steps of ten layers: with 25 layers, (25 - 1) / 10 + 1 gives bands 1
      // to 3. The extra maxLayer_ test in the loop is needed because for 0 the division truncates
      // to 0 and band 1 would still be demanded.
      bool found = false;
      for (const SkillTemp& s : cfg_.SkillConfig.Values()) found = found || (s.grouptype == 5 && s.level == band);
      if (!found)
        Report("game", g.id, "maxlayer",
               "no map skill (Skill grouptype 5) of level " + Str(band) + " for layers " + Str(band * 10 - 9) + "-" +
                   Str(band * 10));
    }
  }

  // Each matching row adds 1 through the bool result, so this counts different elements, not
  // copies. The layer checks treat that number as the most a group can supply.
  int ElementCandidates(int type, int layer) const {
    int n = 0;
    for (const ElementTemp& e : cfg_.ElementConfig.Values()) n += e.type == type && InRange(e.layer, layer);
    return n;
  }

  int MonsterCandidates(int level, int layer) const {
    int n = 0;
    for (const MonsterTemp& m : cfg_.MonsterConfig.Values()) n += m.level == level && InRange(m.layer, layer);
    return n;
  }

  // A treasure becomes available at its layer and stays available: layer 3 counts on layers 3, 4
  // and onwards. Layer 0 or a source other than 1 keeps it out.
  int TreasureCandidates(int layer) const {
    int n = 0;
    for (const TreasureTemp& t : cfg_.TreasureConfig.Values()) n += t.source == 1 && t.layer != 0 && t.layer <= layer;
    return n;
  }

  // A range whose end lies beyond the grid is reported by the reader.
  bool CountRange(const BattleTemp& b, std::string_view field, const std::vector<int>& range) {
    // Only a true result lets the caller index both ends. An end beyond the grid returns false
    // without a message of its own, and this also bounds the nested loops in MostElements().
    if (range.size() == 2 && 0 <= range[0] && range[0] <= range[1]) return FieldRanges::OnGrid.Holds(range[1]);
    Report("battle", b.id, field, "must be a [min, max] count range, is " + ListText(range));
    return false;
  }

  // The most elements one generation can place: the fixed ones, every drawn
  // group at its largest (a group has no more than its candidates), the type-1
  // remainder (at least one) and a shop.
  std::int64_t MostElements(const BattleTemp& b, int layer) const {
    // Requires ele2, ele3 and ele5 to have passed CountRange(), since both ends of each are
    // indexed without a further test.
    int fixed = 0;
    for (const ElementTemp& e : cfg_.ElementConfig.Values())
      fixed += e.type == 0 && !e.layer.empty() && e.layer[0] == 0;
    int c1 = ElementCandidates(1, layer), c2 = ElementCandidates(2, layer), c3 = ElementCandidates(3, layer),
        c5 = ElementCandidates(5, layer);
    std::int64_t most = 0;
    // Every combination is tried because the largest counts do not always place the most. Take
    // elecount 5, ten type-1 candidates, a single type-2 candidate, ele2 [0, 3] and the other
    // groups at zero: n2 = 0 gives 0 + 5 = 5, while n2 = 3 gives 1 + 2 = 3, since the two unfilled
    // places are still taken from the type-1 remainder.
    for (int n2 = b.ele2[0]; n2 <= b.ele2[1]; ++n2)
      for (int n3 = b.ele3[0]; n3 <= b.ele3[1]; ++n3)
        for (int n5 = b.ele5[0]; n5 <= b.ele5[1]; ++n5) {
          std::int64_t drawn = std::min(n2, c2) + std::min(n3, c3) + std::min(n5, c5);
          // The remainder is floored at one before the cap by candidates: elecount 2 with n2 = 3
          // leaves -1, which becomes 1. With c1 at 0 the result is 0 despite the floor, and
          // Layer() reports that case separately. The 64-bit cast keeps the subtraction from
          // overflowing on extreme table values.
          std::int64_t ones =
              std::min<std::int64_t>(std::max<std::int64_t>(1, std::int64_t(b.elecount) - n2 - n3 - n5), c1);
          most = std::max(most, drawn + ones);
        }
    // The shop adds one unit whenever its row exists, as the worst case for space on the grid.
    bool shop = cfg_.ElementConfig.ContainsKey(kShop);
    return fixed + most + (shop ? 1 : 0);
  }

  void Layers() {
    // Looks for gaps up to the last layer. The loop after it visits the rows that do exist,
    // including those with an id beyond maxLayer_.
    for (int layer = 1; layer <= maxLayer_; ++layer)
      if (!cfg_.BattleConfig.ContainsKey(layer))
        Report("battle", layer, "id", "missing: layer " + Str(layer) + " of " + Str(maxLayer_) + " has no row");
    for (const BattleTemp& b : cfg_.BattleConfig.Values()) Layer(b);
  }

  void Layer(const BattleTemp& b) {
    int layer = b.id;
    // Normal monsters are what the hard and boss counts leave over: 5 monsters with 1 hard and 1
    // boss leave 3. Widening the first operand makes the whole subtraction 64-bit.
    std::int64_t normal = std::int64_t(b.moncount) - b.hardcount - b.bosscount;
    if (b.hardcount < 0 || b.bosscount < 0 || normal < 0)
      Report("battle", layer, "moncount", "holds fewer monsters than its hard and boss counts");
    // Pairs each monster level with its count, in the same order as the field names below. A
    // negative count has already been reported and is passed over by the > 0 test in the loop.
    const std::int64_t grades[][2] = {{1, normal}, {2, b.hardcount}, {3, b.bosscount}};
    const char* fields[] = {"moncount", "hardcount", "bosscount"};
    for (int g = 0; g < 3; ++g)
      if (grades[g][1] > 0 && MonsterCandidates(grades[g][0], layer) == 0)
        Report("battle", layer, fields[g],
               "asks for " + Str(grades[g][1]) + " monster(s) of level " + Str(grades[g][0]) +
                   " but none can stand on layer " + Str(layer));

    // The single & is deliberate in effect: all three calls run and each can report its own field,
    // where && would stop at the first bad one.
    bool ranges = CountRange(b, "ele2", b.ele2) & CountRange(b, "ele3", b.ele3) & CountRange(b, "ele5", b.ele5);
    // The remaining checks index into the ranges, and MostElements() loops over them, so none of
    // them may run on a malformed one. This also skips the treasure checks for the row.
    if (!ranges) return;
    if (ElementCandidates(1, layer) == 0)
      Report("battle", layer, "elecount", "no type-1 element can be drawn on layer " + Str(layer));
    const std::pair<int, const std::vector<int>*> groups[] = {{2, &b.ele2}, {3, &b.ele3}, {5, &b.ele5}};
    for (auto [type, range] : groups) {
      // At least one candidate is needed as soon as the range can ask for any. [0, 2] with no
      // candidates is reported because max(1, 0) is 1, [2, 4] needs two, and [0, 0] is skipped.
      int cand = ElementCandidates(type, layer);
      if ((*range)[1] > 0 && cand < std::max(1, (*range)[0]))
        Report("battle", layer, "ele" + Str(type),
               "asks for " + ListText(*range) + " type-" + Str(type) + " elements but only " + Str(cand) +
                   " can be drawn on layer " + Str(layer));
    }
    // Sums the worst case for both sides: at most 11 elements with 6 monsters make 17 units, one
    // more than the grid holds. A negative monster count is taken as 0 so that it cannot hide an
    // excess of elements.
    std::int64_t units = MostElements(b, layer) + std::max(0, b.moncount);
    if (units > kCells)
      Report("battle", layer, "moncount",
             "up to " + Str(units) + " units (elements, shop and monsters) on a grid of " + Str(kCells) + " cells");

    // The layer end and the shop draw from the same candidates but are judged apart. Two
    // candidates satisfy a treacount of 2 and still fall short of the shop's three.
    int treasures = TreasureCandidates(layer);
    if (treasures < b.treacount)
      Report("battle", layer, "treacount",
             "the layer end offers " + Str(b.treacount) + " treasures but only " + Str(treasures) +
                 " can be drawn on layer " + Str(layer));
    if (cfg_.ElementConfig.ContainsKey(kShop) && treasures < kShopDraws)
      Report("battle", layer, "treacount",
             "a shop offers " + Str(kShopDraws) + " treasures but only " + Str(treasures) + " can be drawn on layer " +
                 Str(layer));
  }

  // ---- monsters and skills

  void Monsters() {
    for (const MonsterTemp& m : cfg_.MonsterConfig.Values()) {
      // The reader bounds the level at 3.
      if (m.level < 1) Report("monster", m.id, "level", "must be 1 (normal), 2 (hard) or 3 (boss)");
      // The size is tested first, so a short list is reported without being indexed.
      if (m.layer.size() != 2 || m.layer[0] > m.layer[1])
        Report("monster", m.id, "layer", "must be a [from, to] layer range, is " + ListText(m.layer));
      if (m.speed < 1) Report("monster", m.id, "speed", "must be at least 1, or it acts after every card");
      if (!SkillExists(m.atkskill)) Report("monster", m.id, "atkskill", "skill " + Str(m.atkskill) + " does not exist");
      else if (int t = cfg_.SkillConfig.Get(m.atkskill)->tempid; !IsAttack(t))
        Report("monster", m.id, "atkskill",
               "skill " + Str(m.atkskill) + " uses template " + Str(t) + ", not an attack template (9995-9999)");
      for (int s : m.skill) {
        // Entry 0 is an empty slot. Ids out of range are skipped here just as in IndexSkillUses(),
        // so both agree on which skills a monster carries.
        if (s == 0 || !FieldRanges::Id.Holds(s)) continue;
        for (int d = 0; d < kDifficulties; ++d) {
          if (!SkillExists(s + d)) {
            Report("monster", m.id, "skill",
                   "skill " + Str(s + d) + " (entry " + Str(s) + " on difficulty " + Str(d) + ") does not exist");
            // Goes on to the next difficulty, so each absent variant gets its own message, and
            // Get() is not asked for a row that does not exist.
            continue;
          }
          if (SkillOf(cfg_.SkillConfig.Get(s + d)->tempid).summons) Summoner(m, s + d);
        }
      }
      NeedSound("monster", m.id, "atkmusic", m.atkmusic);
      NeedSound("monster", m.id, "hitmusic", m.hitmusic);
    }
  }

  // A summoner calls normal monsters of the layer it stands on.
  void Summoner(const MonsterTemp& m, int skillId) {
    // Monsters() has already reported a layer list of the wrong size; leaving here protects the
    // two indexed reads below.
    if (m.layer.size() != 2) return;
    // The range is clipped to the layers actually played: [8, 99] in a 30-layer game tests 8 to
    // 30. With maxLayer_ at 0 nothing is tested.
    for (int layer = std::max(1, m.layer[0]); layer <= std::min(m.layer[1], maxLayer_); ++layer)
      if (MonsterCandidates(1, layer) == 0)
        Report("monster", m.id, "skill",
               "skill " + Str(skillId) + " summons normal monsters, and none can stand on layer " + Str(layer));
  }

  // "$i", "$atki" (and "&i" for kill skills) must name a parameter that exists.
  void Placeholders(std::string_view table, int id, const std::string& text, std::size_t count,
                    std::string_view marks) {
    // Parameters are counted from 0, so with two of them "$0" and "$1" pass and "$2" is reported.
    // A mark without a digit after it is taken as ordinary text. The marks argument lets kill
    // skills accept "&" next to "$".
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      if (marks.find(text[pos]) == std::string_view::npos) continue;
      std::size_t d = pos + 1;
      // "$atk2" refers to the same parameter index as "$2", so the three letters are stepped over.
      // A "$" at the very end gives d equal to the text size, a position that compare() accepts.
      if (text[pos] == '$' && text.compare(d, 3, "atk") == 0) d += 3;
      std::size_t end = d;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      if (end == d) continue;
      // Filling goes digit by digit ("$1" is replaced inside "$12"), so the
      // first digit names the parameter that shows.
      std::size_t index = static_cast<std::size_t>(text[d] - '0');
      // For "$12" only the 1 counts, so two parameters are enough. The message quotes the text
      // from the mark up to that first digit, "$atk3" for instance.
      if (index >= count)
        Report(table, id, "desc",
               text.substr(pos, d + 1 - pos) + " has no parameter (the row has " + Str(int(count)) + ")");
    }
  }

  void Skills() {
    for (const SkillTemp& s : cfg_.SkillConfig.Values()) {
      if (templates_.skill && !templates_.skill(s.tempid))
        Report("Skill", s.id, "tempid", "template " + Str(s.tempid) + " is not registered");
      // An unregistered template yields empty traits here, so the row's other checks continue
      // after it has been reported.
      const SkillTraits& traits = SkillOf(s.tempid);
      if (s.contick != 0 && s.contick != 1) Report("Skill", s.id, "contick", "must be 0 or 1");
      if (s.tickBy < 0 || s.tickBy > kTickMax)
        Report("Skill", s.id, "tickBy", "tick type " + Str(s.tickBy) + " does not exist");
      if (s.grouptype == 5 && s.level < 1)
        Report("Skill", s.id, "level", "a map skill needs its band (1 for layers 1-10, ...)");
      Placeholders("Skill", s.id, s.desc, s.parm.size(), "$");
      if (traits.attrParam != SkillTraits::kNone && static_cast<std::size_t>(traits.attrParam) < s.parm.size())
        NeedAttr(s.parm[traits.attrParam]);
      // Walks (attribute, amount) pairs from the index the template names. With a start of 1 and
      // parameters {5, 105, 3, 106, 2} it collects 105 and 106, and an unpaired last value is not
      // read.
      if (traits.attrPairsFrom != SkillTraits::kNone)
        for (std::size_t i = traits.attrPairsFrom; i + 1 < s.parm.size(); i += 2) NeedAttr(s.parm[i]);
      bool carried = treasureSkills_.count(s.id) || monsterSkills_.count(s.id);
      // The two calls do not exclude each other: a skill shared by a treasure and a monster must
      // satisfy the trigger rules of both owners, and each call names its owner where the rule
      // differs.
      if (treasureSkills_.count(s.id)) Trigger(s, true);
      if (monsterSkills_.count(s.id)) Trigger(s, false);
      if (carried && traits.carrier == TemplateCarrier::Attack)
        Report("Skill", s.id, "tempid",
               "an attack template (" + Str(s.tempid) + ") only works as a monster's atkskill");
      // Covers treasures and cards, which both act for the role. An attack template on a treasure
      // therefore gets this message as well as the one above, while on a card it gets only this
      // one.
      if ((treasureSkills_.count(s.id) || cardSkills_.count(s.id)) && traits.carrier != TemplateCarrier::Any)
        Report("Skill", s.id, "tempid", "template " + Str(s.tempid) + " is a monster's, not the role's");
    }
  }

  // A ticked skill (treasure or monster) must be triggered by a tick that
  // carries what its template reads, with a ticker its contick can match.
  void Trigger(const SkillTemp& s, bool role) {
    // The role flag picks which ticker list applies, and it limits the layer-reset test below to
    // treasures.
    int t = s.tickBy, temp = s.tempid;
    const SkillTraits& traits = SkillOf(temp);
    const char* owner = role ? "role" : "monster";
    if (t == kTickUse) {
      Report("Skill", s.id, "tickBy", "tick 0 is never raised, so this " + std::string(owner) + " skill never fires");
      // A skill on tick 0 never fires, so the remaining trigger tests would only add noise about
      // the same field.
      return;
    }
    // With contick 1 the ticker must be the owner. Tick 3 is therefore accepted for a monster but
    // reported for the role, and tick 17 the other way round.
    if (s.contick == 1 && !(role ? RoleCanTick(t) : MonsterCanTick(t)))
      Report("Skill", s.id, "contick",
             "1 on tick " + Str(t) + ", whose ticker is never the " + owner + ": it never fires");
    auto needs = [&](bool ok, const std::string& what) {
      if (!ok)
        Report("Skill", s.id, "tickBy",
               "template " + Str(temp) + " reads " + what + ", which tick " + Str(t) + " does not carry");
    };
    // A template that reads a grid index is stricter than one that reads a number: tick 4
    // satisfies the second but not the first, while tick 14 satisfies both.
    switch (traits.reads) {
      case TickPayload::Card: needs(t == kTickUseCard, "the card played (tick 13)"); break;
      case TickPayload::Element: needs(t == kTickUseEle, "the element used (tick 16)"); break;
      case TickPayload::Number: needs(t == kTickNextLayer || t == kTickOpenGrid, "a number (tick 4 or 14)"); break;
      case TickPayload::Grid: needs(t == kTickOpenGrid, "a grid index (tick 14)"); break;
      case TickPayload::Blow: needs(t == kTickHit || t == kTickAttack, "a blow (tick 2 or 3)"); break;
      case TickPayload::None: break;
    }
    if (traits.needsTicker) needs(TickHasTicker(t), "its ticker");
    // Entering a layer ticks before the per-layer reset, which drops every
    // buff of removetype 1: such a buff granted on tick 4 is gone at once.
    if (int b = traits.ownerBuff; role && t == kTickNextLayer && b != 0 && cfg_.BuffConfig.ContainsKey(b) &&
                                  cfg_.BuffConfig.Get(b)->removetype == 1)
      Report("Skill", s.id, "tickBy",
             "buff " + Str(b) + " granted on tick 4 is removed by the layer's reset right after");
    // The contick test only applies once the tick is right, so a revive on a wrong tick gets the
    // tick message alone.
    if (traits.revives) {
      needs(t == kTickDead, "a death (tick 6)");
      if (t == kTickDead && s.contick != 1)
        Report("Skill", s.id, "contick", "a revive on tick 6 needs 1, or another unit's death sets it off");
    }
  }

  // ---- cards

  void Cards() {
    std::map<int, std::set<int>> byLevel;  // offer level -> card ids with copies in the pool
    std::set<int> pooled;
    for (const CardTemp& c : cfg_.CardConfig.Values()) {
      if (c.type < 1 || c.type > 3) Report("card", c.id, "type", "must be 1 (attack), 2 (skill) or 3 (special)");
      if (c.usedtype != 0 && c.usedtype != 1) Report("card", c.id, "usedtype", "must be 0 or 1");
      // Cards join the pool before their skill is checked, so a card with a missing skill still
      // counts towards the pool sizes below. Sets of ids count different cards, however many
      // copies each has.
      if (c.num > 0) {
        byLevel[c.level].insert(c.id);
        pooled.insert(c.id);
      }
      if (!SkillExists(c.skillid)) {
        Report("card", c.id, "skillid", "skill " + Str(c.skillid) + " does not exist");
        // Everything after this point reads the skill row.
        continue;
      }
      const SkillTemp& s = *cfg_.SkillConfig.Get(c.skillid);
      // The upgraded card takes its values from lvparm, so that list must be at least as long as
      // parm. The message is filed under the skill but names the card, and two cards sharing the
      // skill produce two messages.
      if (s.lvparm.size() < s.parm.size())
        Report("Skill", s.id, "lvparm",
               "the upgraded card " + Str(c.id) + " needs " + Str(int(s.parm.size())) + " parameters, lvparm has " +
                   Str(int(s.lvparm.size())));
      if (SkillOf(s.tempid).reads == TickPayload::Grid && c.funtype != 1 && c.funtype != 2)
        Report("card", c.id, "funtype",
               "its skill targets a cell (template " + Str(s.tempid) + ") but the card can be dropped anywhere");
    }
    if (!cfg_.CardConfig.ContainsKey(kFallbackCard))
      Report("card", kFallbackCard, "id", "missing: it is offered when no card qualifies");
    for (int level : {1, 2})
      if (static_cast<int>(byLevel[level].size()) < 3)
        Report("card", 0, "level",
               "the shop draws three cards of level " + Str(level) + " but the pool holds " +
                   Str(int(byLevel[level].size())));
    if (pooled.size() < 3)
      Report("card", 0, "num", "the layer end offers three different cards; the pool holds " + Str(int(pooled.size())));
    // Card elements draw by the layer number as the card level.
    if (const ElementTemp* e = cfg_.ElementConfig.ContainsKey(kCardEle) ? cfg_.ElementConfig.Get(kCardEle) : nullptr;
        e && IsDrawnType(e->type) && e->layer.size() == 2)
      for (int layer = std::max(1, e->layer[0]); layer <= std::min(e->layer[1], maxLayer_); ++layer)
        if (byLevel[layer].empty())
          Report("element", kCardEle, "layer",
                 "on layer " + Str(layer) + " a card element draws cards of level " + Str(layer) +
                     "; none is in the pool, so it always offers card " + Str(kFallbackCard));
  }

  // ---- treasures and kill skills

  void Treasures() {
    for (const TreasureTemp& t : cfg_.TreasureConfig.Values()) {
      if (!SkillExists(t.skillid)) Report("treasure", t.id, "skillid", "skill " + Str(t.skillid) + " does not exist");
    }
  }

  void KillSkills() {
    // The whole table is held by reference because its size matters as well as its rows. An empty
    // table is reported with id 0, since there is no first row to name.
    const auto& rows = cfg_.KillSkillConfig.Values();
    if (rows.size() < 2)
      Report("killskill", rows.empty() ? 0 : rows[0].id, "id",
             "the table holds " + Str(int(rows.size())) + " kill skill(s); drawing the next one needs at least two");
    if (!cfg_.KillSkillConfig.ContainsKey(kFirstKillSkill))
      Report("killskill", kFirstKillSkill, "id", "missing: every run starts waiting on this kill skill");
    for (const KillSkillTemp& k : rows) {
      if (k.tick < 1 || k.tick > 5) Report("killskill", k.id, "tick", "kind " + Str(k.tick) + " does nothing (1-5)");
      if (k.ticktype != 0 && k.ticktype != 1)
        Report("killskill", k.id, "ticktype", "must be 1 (at the strike) or 0 (on every card played)");
      // Kinds 1 and 3 grant a buff and read three values; the other kinds read two. A kind outside
      // 1 to 5 has been reported above and is still held to two.
      std::size_t need = (k.tick == 1 || k.tick == 3) ? 3 : 2;
      if (k.vars.size() < need)
        Report("killskill", k.id, "vars",
               "kind " + Str(k.tick) + " reads " + Str(int(need)) + " values, has " + Str(int(k.vars.size())));
      // 0 stands for no buff here. Buff 9 belongs to kind 1 and buff 10 to kind 3, the same two
      // rows that Buffs() requires to exist.
      int buff = k.tick == 1 ? 9 : k.tick == 3 ? 10 : 0;
      if (buff && !cfg_.BuffConfig.ContainsKey(buff))
        Report("killskill", k.id, "tick",
               "kind " + Str(k.tick) + " grants buff " + Str(buff) + ", which does not exist");
      // Safe to call when the buff row is missing or vars is too short, because the helper tests
      // both before reading.
      if (buff) NeedBuffAttr(buff, k.vars);
      NeedSound("killskill", k.id, "tickmusic", k.tickmusic);
      Placeholders("killskill", k.id, k.desc, k.vars.size(), "$&");
    }
  }

  // ---- buffs, elements, books

  void Buffs() {
    // Rows 1 to 5 are tied to a behaviour as well as an id, and rows 3 and 5 share behaviour 103.
    // Buffs 9 and 10 below only have to exist.
    for (auto [id, behaviour] : kNamedBuffs) {
      if (!cfg_.BuffConfig.ContainsKey(id)) {
        Report("buff", id, "id", "missing: the game creates this buff by number");
        continue;
      }
      if (int f = cfg_.BuffConfig.Get(id)->tickfun; f != behaviour)
        Report("buff", id, "tickfun", "the game uses this row as behaviour " + Str(behaviour) + ", it names " + Str(f));
    }
    for (int id : {9, 10})
      if (!cfg_.BuffConfig.ContainsKey(id)) Report("buff", id, "id", "missing: the kill skills create this buff");
    for (const BuffTemp& b : cfg_.BuffConfig.Values()) {
      if (templates_.buff && !templates_.buff(b.tickfun))
        Report("buff", b.id, "tickfun", "behaviour " + Str(b.tickfun) + " is not registered");
      if (b.addtype != 0 && b.addtype != 1)
        Report("buff", b.id, "addtype", "must be 0 or 1, or the buff is never kept");
      if (b.removetype != 0 && b.removetype != 1) Report("buff", b.id, "removetype", "must be 0 or 1");
      if (b.contick != 0 && b.contick != 1) Report("buff", b.id, "contick", "must be 0 or 1, or the buff never acts");
      if (b.icon.empty()) Report("buff", b.id, "icon", "empty; \"0\" means no icon");
      if (b.ticktype < 0 || b.ticktype > kTickMax)
        Report("buff", b.id, "ticktype", "tick type " + Str(b.ticktype) + " does not exist");
      // Only card and blow payloads are compared with the tick type; the other kinds of payload
      // pass without a message.
      TickPayload reads = BuffOf(b.tickfun).reads;
      if (reads == TickPayload::Card && b.ticktype != kTickUseCard)
        Report("buff", b.id, "ticktype", "behaviour " + Str(b.tickfun) + " reads the card played (tick 13)");
      if (reads == TickPayload::Blow && b.ticktype != kTickHit && b.ticktype != kTickAttack)
        Report("buff", b.id, "ticktype", "behaviour " + Str(b.tickfun) + " reads a blow (tick 2 or 3)");
    }
  }

  // The phrase in what has to read well in both messages, as in "the shop must have use type 401,
  // has 2". A missing row returns early because there is no use type to compare.
  void RequireElement(int id, int usetype, const std::string& what) {
    if (!cfg_.ElementConfig.ContainsKey(id)) {
      Report("element", id, "id", "missing: " + what);
      return;
    }
    if (int u = cfg_.ElementConfig.Get(id)->usetype; u != usetype)
      Report("element", id, "usetype", what + " must have use type " + Str(usetype) + ", has " + Str(u));
  }

  void Elements() {
    RequireElement(kCloseDoor, 0, "the closed exit");
    RequireElement(kDoor, 2, "the open exit");
    RequireElement(kGold, 4, "the gold pile");
    RequireElement(kShop, 401, "the shop");
    RequireElement(kCardEle, 1000, "the card element");
    if (const ElementTemp* door =
            cfg_.ElementConfig.ContainsKey(kCloseDoor) ? cfg_.ElementConfig.Get(kCloseDoor) : nullptr;
        door && (door->type != 0 || door->layer.empty() || door->layer[0] != 0))
      Report("element", kCloseDoor, "type", "the closed exit must stand on every layer (type 0, layer from 0)");
    for (const ElementTemp& e : cfg_.ElementConfig.Values()) Element(e);
  }

  void Element(const ElementTemp& e) {
    auto vars = kUseTypeVars.find(e.usetype);
    // An unknown use type has no parameter count to compare with, hence the else branch. The count
    // is a minimum: use type 7 needs four values, and a fifth would pass.
    if (vars == kUseTypeVars.end()) {
      Report("element", e.id, "usetype", "use type " + Str(e.usetype) + " does nothing");
    } else if (e.vars.size() < vars->second) {
      Report("element", e.id, "vars",
             "use type " + Str(e.usetype) + " reads " + Str(int(vars->second)) + " values, has " +
                 Str(int(e.vars.size())));
    }
    if ((e.usetype == 4 && e.id != kGold) || (e.usetype == 1000 && e.id != kCardEle))
      Report("element", e.id, "usetype",
             "use type " + Str(e.usetype) + " needs the value only element " + Str(e.usetype == 4 ? kGold : kCardEle) +
                 " is given");
    // Equal ends are allowed and give a fixed amount. A list shorter than two has already been
    // reported against use type 4.
    if (e.id == kGold && e.vars.size() >= 2 && e.vars[0] > e.vars[1])
      Report("element", e.id, "vars", "the gold range " + ListText(e.vars) + " runs backwards");
    // vars[0] is the buff id and the values after it are the buff's parameters, which is the
    // layout NeedBuffAttr() expects.
    if (IsEquipment(e.usetype) && !e.vars.empty()) {
      if (!cfg_.BuffConfig.ContainsKey(e.vars[0]))
        Report("element", e.id, "vars", "buff " + Str(e.vars[0]) + " does not exist");
      else NeedBuffAttr(e.vars[0], e.vars);
    }
    if (e.hidetype < 0 || e.hidetype > 2) Report("element", e.id, "hidetype", "must be 0, 1 or 2");
    // Together with the two type-3 checks below, this leaves one accepted setting for such
    // elements: they must be equipment, equipment counts as consumable and so rules out 0, and the
    // reveal walk rules out 1, so hidetype must be 2.
    if (e.hidetype == 0 && IsConsumable(e.usetype))
      Report("element", e.id, "hidetype", "0 keeps use type " + Str(e.usetype) + " usable again and again");
    if (e.type == 3 && e.hidetype == 1)
      Report("element", e.id, "hidetype", "a type-3 element must stay on the grid (0 or 2) while the reveal walk runs");
    if (e.type == 3 && !IsEquipment(e.usetype))
      Report("element", e.id, "type",
             "type 3 acts again every time its cell unlocks; only equipment (301-304) takes that back");
    if (IsDrawnType(e.type) && (e.layer.size() != 2 || e.layer[0] > e.layer[1]))
      Report("element", e.id, "layer", "must be a [from, to] layer range, is " + ListText(e.layer));
    // Covers both ways an element can reach the grid from its own row: as a drawn type, or as type
    // 0 with a layer list starting at 0. The open exit and the shop must match neither.
    bool placed = IsDrawnType(e.type) || (e.type == 0 && !e.layer.empty() && e.layer[0] == 0);
    if ((e.id == kDoor || e.id == kShop) && placed)
      Report("element", e.id, "type", "the game places this element itself; drawn as well it would stand twice");
    NeedSound("element", e.id, "useMusic", e.useMusic);
    Placeholders("element", e.id, e.desc, e.vars.size(), "$");
  }

  void Books() {
    std::int64_t rates = 0;
    for (const BookTemp& b : cfg_.BookConfig.Values()) {
      // Negative rates count as 0, so rates of -5 and 5 sum to 5 and cannot cancel out. The 64-bit
      // total avoids overflow when many rows are added.
      rates += std::max(0, b.rate);
      // Use types 6 and 7 read two values, the first an attribute key; types 2 to 4 read one.
      // Types 1 and 5 read none, and unknown types also get 0, so they receive only the use type
      // message.
      std::size_t need = (b.usetype == 6 || b.usetype == 7) ? 2 : (b.usetype >= 2 && b.usetype <= 4) ? 1 : 0;
      if (b.usetype < 1 || b.usetype > 7)
        Report("book", b.id, "usetype", "use type " + Str(b.usetype) + " does nothing (1-7)");
      if (b.vars.size() < need)
        Report("book", b.id, "vars",
               "use type " + Str(b.usetype) + " reads " + Str(int(need)) + " values, has " + Str(int(b.vars.size())));
      else if (need == 2) NeedAttr(b.vars[0]);
      Placeholders("book", b.id, b.desc, b.vars.size(), "$");
    }
    // The rates only matter if some element has use type 101, so a table without usable rates is
    // accepted while nothing draws from it.
    bool used = false;
    for (const ElementTemp& e : cfg_.ElementConfig.Values()) used = used || e.usetype == 101;
    if (used && rates <= 0) Report("book", 0, "rate", "book elements draw a row by rate, and no row has one");
  }

  // ---- roles, sounds, words

  void Roles() {
    if (!cfg_.RoleConfig.ContainsKey(1)) Report("role", 1, "id", "missing: a new player has role 1 unlocked");
    for (const RoleTemp& r : cfg_.RoleConfig.Values()) {
      if (!cfg_.TreasureConfig.ContainsKey(r.treasure))
        Report("role", r.id, "treasure", "treasure " + Str(r.treasure) + " does not exist");
      if (r.skill.size() % 2 != 0) Report("role", r.id, "skill", "is not a list of (card, copies) pairs");
      // Steps over (card, copies) pairs; the bound ignores an unpaired last value, which the
      // length check has already reported.
      for (std::size_t i = 0; i + 1 < r.skill.size(); i += 2) {
        if (!cfg_.CardConfig.ContainsKey(r.skill[i]))
          Report("role", r.id, "skill", "card " + Str(r.skill[i]) + " does not exist");
        if (r.skill[i + 1] < 1) Report("role", r.id, "skill", "card " + Str(r.skill[i]) + " has no copies");
      }
      if (r.soul < 10) Report("role", r.id, "soul", "the soul gauge is never smaller than 10");
      // Role 1 is exempt because a new player already owns it.
      if (r.id != 1 && r.price <= 0)
        Report("role", r.id, "price", "a new player lacks this role: without a price it can never be bought");
      NeedSound("role", r.id, "hitmusic", r.hitmusic);
    }
  }

  void Sounds() {
    for (int id : kFixedSounds)
      if (!cfg_.MusicConfig.ContainsKey(id)) Report("music", id, "id", "missing: the game plays this sound by number");
    for (const MusicTemp& m : cfg_.MusicConfig.Values())
      if (m.name.empty()) Report("music", m.id, "name", "empty");
  }

  void NeedWord(int id, const std::string& why) {
    if (!cfg_.LangConfig.ContainsKey(id)) Report("lang", id, "id", "missing: " + why);
  }

  // kFixedWords skips 38 to 40 because the loop over difficulties asks for them as 38 + d,
  // together with headers 100 to 102.
  void Words() {
    for (int id : kFixedWords) NeedWord(id, "the game shows this word");
    for (int d = 0; d < kDifficulties; ++d) {
      NeedWord(38 + d, "the name of difficulty " + Str(d));
      NeedWord(100 + d, "the battle header of difficulty " + Str(d));
    }
    // The keys the rules read are added even if no row mentions them, so their names are always
    // required. Merging them into the set avoids a repeated message for a key that the data uses
    // too.
    for (int key : kAttrKeys) usedAttrs_.insert(key);
    for (int key : usedAttrs_) {
      NeedWord(key, "the name of attribute " + Str(key));
      NeedWord(key + kFloatingAttrWord, "the floating name of attribute " + Str(key));
    }
    // Every id in this list is also demanded by NeedWord() above, so a missing row has already
    // been reported and only needs skipping before Get().
    for (int id : kWordsWithValue)
      if (cfg_.LangConfig.ContainsKey(id) && cfg_.LangConfig.Get(id)->word.find('$') == std::string::npos)
        Report("lang", id, "word", "has no \"$\" for the value it is shown with");
    // Word 41 takes three values, so it is checked for each placeholder by name and not just for a
    // "$".
    if (cfg_.LangConfig.ContainsKey(41))
      for (const char* p : {"$0", "$1", "$2"})
        if (cfg_.LangConfig.Get(41)->word.find(p) == std::string::npos)
          Report("lang", 41, "word", std::string("has no ") + p + " (difficulty, layer, score)");
  }

  void SmallTables() {
    for (const LvSkillTemp& l : cfg_.LvSkillConfig.Values()) {
      if (!SkillExists(l.skillid)) Report("lvskill", l.id, "skillid", "skill " + Str(l.skillid) + " does not exist");
      // A nextid of 0 ends the chain of offers; any other value must lead to an existing row of
      // the same table.
      if (l.nextid != 0 && !cfg_.LvSkillConfig.ContainsKey(l.nextid))
        Report("lvskill", l.id, "nextid", "offer " + Str(l.nextid) + " does not exist");
    }
    for (const EquipTemp& e : cfg_.EquipConfig.Values()) {
      if (e.vars.size() % 2 != 0) Report("equip", e.id, "vars", "is not a list of (attribute, amount) pairs");
      for (std::size_t i = 0; i + 1 < e.vars.size(); i += 2) NeedAttr(e.vars[i]);
    }
    for (const LeveTemp& l : cfg_.LevelConfig.Values())
      if (l.needexp < 0) Report("level", l.id, "needexp", "must not be negative");
  }

  // Every name the player reads: titles, tips, the skill name shown when it fires.
  template <class T>
  void NamesOf(const ConfigMap<T>& map) {
    // Works for any row type with an id and a name; the table word in the message comes from the
    // map itself.
    for (const T& t : map.Values())
      if (t.name.empty()) Report(map.Name(), t.id, "name", "empty; the game shows it");
  }

  void Names() {
    NamesOf(cfg_.SkillConfig);
    NamesOf(cfg_.MonsterConfig);
    NamesOf(cfg_.CardConfig);
    NamesOf(cfg_.TreasureConfig);
    NamesOf(cfg_.ElementConfig);
    NamesOf(cfg_.RoleConfig);
    NamesOf(cfg_.KillSkillConfig);
  }

  const ConfigManager& cfg_;
  const TemplateLookup& templates_;
  std::vector<std::string>& out_;
  // 0 means there are no layers to walk, which holds until Run() has read a game row with a usable
  // last layer.
  int maxLayer_ = 0;
  std::map<int, std::vector<int>> cardSkills_;
  // Skill ids that some treasure row points to. Skills() checks these against the role's trigger
  // rules.
  std::set<int> treasureSkills_;
  // Holds each monster's skills for all three difficulties plus the map skills of grouptype 5,
  // which follow the same trigger rules.
  std::set<int> monsterSkills_;
  // Filled through NeedAttr() and by Words(), which then turns each key into two required words.
  std::set<int> usedAttrs_;
};

}  // namespace

// Problems are appended to the caller's list in the order of the passes, and whatever it held
// before is kept.
void ContentChecks::Run(const ConfigManager& cfg, const TemplateLookup& templates, std::vector<std::string>& problems) {
  Checker(cfg, templates, problems).Run();
}

}  // namespace pelto
