/*
 * Records a run's moves with their frames and converts the recording to JSON, to packed text and
 * back. Begin hangs a new RunRecord on the run state, Note appends moves to it, and Resumed and
 * Spoil adjust it when the run is continued or altered. All but Begin reach it through Current(),
 * which is null without a profile, role, run state or recording, and then they do nothing.
 */
#include "profile/RunRecord.h"

#include <cstdio>
#include <stdexcept>

#include "app/AppConst.h"
#include "app/Util.h"
#include "config/ConfigManager.h"
#include "items/RoleExData.h"
#include "platform/Assets.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
using Json = nlohmann::ordered_json;
using Kind = SimMove::Kind;

struct RecorderState {
  bool enabled = true;
};

// A move as [frame, kind, a, b, picks...]; a and b only when the kind takes them.
Json Move(const SimMove& m) {
  Json a = Json::array({m.frame, static_cast<int>(m.kind)});
  // Members are read back by position, so an earlier one must be written whenever a later one is.
  // With a = 2 the list ends [.., 2]; with b = 4 and no a it ends [.., -1, 4]; with a = 2 and one
  // pick 7 it ends [.., 2, -1, 7].
  if (m.a != -1 || m.b != -1 || !m.picks.empty()) a.push_back(m.a);
  if (m.b != -1 || !m.picks.empty()) a.push_back(m.b);
  for (int p : m.picks) a.push_back(p);
  return a;
}

SimMove ReadMove(const Json& j) {
  if (!j.is_array() || j.size() < 2) throw std::runtime_error("a move is no [frame, kind, ...] list");
  SimMove m;
  m.frame = j[0].get<std::int64_t>();
  int kind = j[1].get<int>();
  // Decline has to remain the last kind, or recordings with a later one are refused. Kinds are
  // stored as numbers, so reordering them would change what stored recordings mean.
  if (kind < 0 || kind > static_cast<int>(Kind::Decline)) throw std::runtime_error("move kind " + j[1].dump());
  m.kind = static_cast<Kind>(kind);
  if (j.size() > 2) m.a = j[2].get<int>();
  if (j.size() > 3) m.b = j[3].get<int>();
  for (std::size_t i = 4; i < j.size(); ++i) m.picks.push_back(j[i].get<int>());
  return m;
}

std::uint64_t Fnv1a(std::uint64_t h, const std::string& s) {
  // The unsigned type matters: a signed char of 0x80 or above would be sign-extended and disturb
  // the upper bits of the hash.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return (h ^ 0xff) * 1099511628211ull;  // a separator, so names and texts cannot run together
}
}  // namespace

void to_json(Json& j, const RunRecord& r) {
  Json moves = Json::array(), clocks = Json::array();
  for (auto& m : r.moves) moves.push_back(Move(m));
  for (auto& c : r.clocks) clocks.push_back(Json::array({c.at, c.frame}));
  j = Json{{"V", RunRecord::kVersion}, {"Player", r.player}, {"Tables", r.tables}, {"Seed", r.seed},
           {"Role", r.role},           {"Level", r.level},   {"Bonus", r.bonus},   {"Start", r.start},
           {"LvUp", r.lvup},           {"Moves", moves},     {"Clocks", clocks}};
}

void from_json(const Json& j, RunRecord& r) {
  if (!j.is_object()) throw std::runtime_error("a recording is no object");
  // Tested before the other members, so a recording of another layout is refused by its version
  // and not by whichever member it lacks.
  if (j.at("V").get<int>() != RunRecord::kVersion) throw std::runtime_error("recording version " + j.at("V").dump());
  r.player = j.at("Player").get<std::string>();
  r.tables = j.at("Tables").get<std::string>();
  r.seed = j.at("Seed").get<std::int64_t>();
  r.role = j.at("Role").get<int>();
  r.level = j.at("Level").get<int>();
  r.bonus = j.at("Bonus").get<bool>();
  r.start = j.at("Start").get<std::int64_t>();
  r.lvup = j.at("LvUp").get<std::vector<int>>();
  // Emptied first, so reading into a record already in use replaces its moves instead of adding to
  // them.
  r.moves.clear();
  for (auto& m : j.at("Moves")) r.moves.push_back(ReadMove(m));
  r.clocks.clear();
  for (auto& c : j.at("Clocks")) {
    if (!c.is_array() || c.size() != 2) throw std::runtime_error("a clock is no [move, frame] pair");
    r.clocks.push_back({c[0].get<std::size_t>(), c[1].get<std::int64_t>()});
  }
}

std::string RunRecord::TablesHash() {
  std::uint64_t h = 14695981039346656037ull;
  for (ConfigMapBase* t : ConfigManager::Registered().AllTables()) {
    auto text = platform::Assets::Inst().ReadText(std::string(AppConst::ConfigPath) + t->Name());
    // Each table continues the hash of the one before, so the order of AllTables() is part of the
    // result. A table whose text cannot be read counts as empty and does not stop the hash.
    h = Fnv1a(Fnv1a(h, t->Name()), text.value_or(""));
  }
  // Sixteen digits and the terminator; the zero padding keeps the length the same for small
  // hashes.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::string("fnv1a64:") + hex;
}

std::string RunRecord::Pack() const {
  std::string text = Json(*this).dump();
  return StringUtils::Base64Encode(Util::CompressBytes(Bytes(text.begin(), text.end())));
}

std::optional<RunRecord> RunRecord::Unpack(const std::string& packed, std::size_t maxBytes, std::string& why) {
  auto zipped = StringUtils::Base64Decode(packed);
  if (!zipped) {
    why = "the recording is not Base64";
    return std::nullopt;
  }
  // The decompressor gets the limit itself and gives the same empty result for bad data and for
  // too much of it, hence the shared reason.
  auto plain = Util::DecompressBytes(*zipped, maxBytes);
  if (!plain) {
    why = "the recording is not gzip or unpacks to more than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  // The parser's exceptions and the runtime errors of from_json both derive from std::exception,
  // so a malformed recording ends as a reason and does not reach the caller as a throw.
  try {
    RunRecord r;
    from_json(Json::parse(plain->begin(), plain->end()), r);
    return r;
  } catch (const std::exception& e) {
    why = std::string("the recording is malformed: ") + e.what();
    return std::nullopt;
  }
}

RunRecord* RunRecorder::Current() {
  auto& p = GameData::Player();
  if (!p || !p->Role || !p->Role->Exdata) return nullptr;
  return p->Role->Exdata->Record.get();
}

void RunRecorder::SetEnabled(bool on) { WorldLocal<RecorderState>().enabled = on; }

void RunRecorder::Begin(int role, int level, bool bonus, std::int64_t seed) {
  auto& p = GameData::Player();
  // The run state must already be in place, because the recording is stored in it.
  if (!WorldLocal<RecorderState>().enabled || seed < 0 || !p || !p->Role || !p->Role->Exdata) return;
  auto r = MakeWorldPtr<RunRecord>();
  r->player = p->Uid;
  r->tables = RunRecord::TablesHash();
  r->seed = seed;
  r->role = role;
  r->level = level;
  r->bonus = bonus;
  r->start = platform::FrameClock::Inst().FrameCount();
  r->lvup = p->CardLvUpList;
  p->Role->Exdata->Record = std::move(r);
}

void RunRecorder::Note(SimMove move) {
  RunRecord* r = Current();
  if (!r || !WorldLocal<RecorderState>().enabled) return;
  // Overwrites whatever frame the caller put into the move.
  move.frame = platform::FrameClock::Inst().FrameCount();
  r->moves.push_back(std::move(move));
}

void RunRecorder::Spoil(const std::string& why) {
  RunRecord* r = Current();
  if (!r || r->seed < 0) return;
  // The moves stay and Note goes on adding to them; only the seed marks the recording as unusable.
  // A second call stops at the test above, so just the first reason is logged.
  r->seed = -1;
  platform::Log::Info("the run's recording can no longer verify it: " + why);
}

void RunRecorder::Resumed(bool entered) {
  RunRecord* r = Current();
  if (!r) return;
  const std::size_t moves = r->moves.size();
  std::int64_t now = platform::FrameClock::Inst().FrameCount();
  // Take five moves and a current frame of 120. On a layer's entry the last move is restamped to
  // 120 and the clock {4, 120} starts at it. Otherwise the clock is {5, 120}, so the next move is
  // the first on the new count. With no moves yet, an entry only shifts the start and needs no
  // clock.
  if (entered && moves > 0) {
    r->moves.back().frame = now;
    r->clocks.push_back({moves - 1, now});
  } else if (entered) {
    r->start = now;
  } else {
    r->clocks.push_back({moves, now});
  }
}

}  // namespace pelto
