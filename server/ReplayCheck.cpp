/*
 * Checks a reported run in two stages. Parsing, on the caller's thread, refuses malformed reports
 * and recordings that do not match the claimed player and role; the pool then queues the job, and
 * a worker plays it and passes claim and result to the callback. Comparing the claimed score and
 * layer with the result is left to that callback.
 */
#include "ReplayCheck.h"

#include <array>

#include "RankCheck.h"
#include "sim/SimRunMgr.h"

namespace pelto::rankd {
namespace {
using Json = nlohmann::ordered_json;
constexpr std::array<const char*, 5> kMembers = {"RoleUid", "RoleId", "Score", "GameLayer", "Replay"};

// Needs the member to be present, since at() throws otherwise. 12.0 is refused as a float, and an
// unsigned value too large for long long turns negative and fails the lower bound.
bool Number(const Json& j, const char* name, int& out, std::string& why) {
  const Json& v = j.at(name);
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0x7fffffff) {
    why = std::string(name) + " must be an integer from 0 to 2147483647";
    return false;
  }
  out = v.get<int>();
  return true;
}
}  // namespace

std::optional<ReplayJob> ParseReplayReport(std::string_view body, const std::string& tables, const ReplayOptions& opt,
                                           std::string& why) {
  Json j = Json::parse(body.begin(), body.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "the body is not a JSON object";
    return std::nullopt;
  }
  for (const char* m : kMembers)
    if (!j.contains(m)) {
      why = std::string("missing member ") + m;
      return std::nullopt;
    }
  // All five names were found above, so any other size means an extra member.
  if (j.size() != kMembers.size()) {
    why = "unknown members: exactly RoleUid, RoleId, Score, GameLayer and Replay are taken";
    return std::nullopt;
  }
  ReplayJob job;
  if (!j.at("RoleUid").is_string() || !ValidUid(j.at("RoleUid").get<std::string>())) {
    why = "RoleUid must be 1 to 64 letters, digits, '_' or '-'";
    return std::nullopt;
  }
  job.uid = j.at("RoleUid").get<std::string>();
  if (!Number(j, "RoleId", job.role, why) || !Number(j, "Score", job.score, why) ||
      !Number(j, "GameLayer", job.layer, why))
    return std::nullopt;
  if (!j.at("Replay").is_string()) {
    why = "Replay must be the packed recording (text)";
    return std::nullopt;
  }
  auto record = RunRecord::Unpack(j.at("Replay").get<std::string>(), opt.maxUnpacked, why);
  if (!record) return std::nullopt;
  if (record->player != job.uid) {
    why = "the recording is of another player than RoleUid";
    return std::nullopt;
  }
  if (record->role != job.role) {
    why = "the recording is of another role than RoleId";
    return std::nullopt;
  }
  // An empty reason means the recording may be played.
  why = RunReplay::Refusal(*record, tables, opt.limits);
  if (!why.empty()) return std::nullopt;
  job.record = std::move(*record);
  return job;
}

ReplayPool::ReplayPool(const ReplayOptions& opt, Done done) : opt_(opt), done_(std::move(done)) {
  // One simulator per worker, so runs play side by side without sharing state through it; a thread
  // count below 1 still gives one worker.
  for (int i = 0; i < std::max(1, opt.threads); ++i) sims_.push_back(std::make_unique<SimRunMgr>());
  tables_ = sims_.front()->TablesHash();
  for (auto& sim : sims_) workers_.emplace_back([this, s = sim.get()] { Work(*s); });
}

// Jobs still queued are dropped, while a run being played is finished and reported before its join
// returns.
ReplayPool::~ReplayPool() {
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& w : workers_) w.join();
}

bool ReplayPool::Submit(ReplayJob job) {
  {
    std::lock_guard lock(mu_);
    if (jobs_.size() >= opt_.queue) return false;
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
  return true;
}

void ReplayPool::Work(SimRunMgr& sim) {
  for (;;) {
    ReplayJob job;
    {
      std::unique_lock lock(mu_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Played outside the lock, so Submit and the other workers go on meanwhile; done_ can
    // therefore run on several workers at once.
    done_(job, RunReplay::Play(sim, job.record, opt_.limits));
  }
}

}  // namespace pelto::rankd
