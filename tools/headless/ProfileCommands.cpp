// The profile's and the run flow's commands: continue, save, winlayer,
// nextlayer, reborn, confirm, ad, analytics; the profile's and the ad's part of the state line; the
// HTTP backend and its idle probe.
#include "Driver.h"

#include <filesystem>

#include "app/AppMain.h"
#include "battle/BattleMgr.h"
#include "battle/RunFlow.h"
#include "battle/StepConst.h"
#include "platform/AnalyticsFile.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/LocalAdNetwork.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunHistory.h"
#include "profile/RunRecord.h"
#include "profile/SaveManager.h"
#include "services/AdMgr.h"
#include "services/ChannelAnalytics.h"
#include "ui/screens/ViewManager.h"
#include "units/RoleData.h"

namespace pelto::headless {
namespace {
namespace fs = std::filesystem;

void RequireView(const char* cmd, const char* view) {
  auto* views = AppMain::Inst().ViewMgr();
  if (!views || !views->IsShown(view)) throw CommandError(std::string(cmd) + ": the view " + view + " is not shown");
}

void Continue(Driver&, const Args&) {
  if (!GameData::Player() || !GameData::Player()->Role) throw CommandError("continue: no saved run");
  Driver::LeaveBattle();
  RunFlow::ContinueRun();
}

void Save(Driver&, const Args&) {
  auto* save = AppMain::Inst().SaveMgr();
  if (!save || !GameData::User()) throw CommandError("save: no profile loaded");
  if (!save->SaveUser()) throw CommandError("save: the save file could not be written (see logs)");
}

// The run's recording as it stands: {"record": {...}} or {"record": null}.
void Record(Driver& d, const Args&) {
  Json j = Json::object();
  RunRecord* r = RunRecorder::Current();
  j["record"] = r ? Json(*r) : Json(nullptr);
  d.Print(j);
}

// Test set-up: the layer ends as if the role had used the open exit.
void WinLayer(Driver&, const Args&) {
  if (!BattleMgr::Exists() || !BattleMgr::Inst().Bdata) throw CommandError("winlayer: no battle");
  BattleMgr::Inst().ChangeStep(StepConst::BattleEnd);
}

void NextLayer(Driver&, const Args&) {
  RequireView("nextlayer", "LayerEnd");
  RunFlow::NextLayer();
}

void Reborn(Driver&, const Args& a) {
  if (a.size() < 2 || a[1] != "decline") throw CommandError("reborn: expected 'decline'");
  RequireView("reborn", "Reborn");
  RunFlow::DeclineReborn();
}

void Confirm(Driver&, const Args& a) {
  if (a.size() < 2) throw CommandError("confirm: expected 'dead' or 'gameend'");
  if (a[1] == "dead") {
    RequireView("confirm", "Dead");
    RunFlow::ConfirmDead();
  } else if (a[1] == "gameend") {
    RequireView("confirm", "GameEnd");
    RunFlow::ConfirmGameEnd();
  } else {
    throw CommandError("confirm: expected 'dead' or 'gameend', not " + a[1]);
  }
}

// `ad finish` / `ad close`: the local network's ad on screen watched to its
// end (the countdown skipped) or closed early.
void Ad(Driver&, const Args& a) {
  const std::string what = a.size() > 1 ? a[1] : "";
  if (what != "finish" && what != "close") throw CommandError("ad: expected 'finish' or 'close'");
  platform::LocalAdNetwork& net = platform::LocalAdNetwork::Inst();
  if (!net.Showing()) throw CommandError("ad " + what + ": no ad is on screen");
  if (what == "finish") net.FinishShowing();
  else net.CloseShowing();
}

// `analytics`: the events of the data folder's analytics file, once every
// event sent so far is written.
void Analytics(Driver& d, const Args&) {
  ChannelAnalytics::Inst().Flush();
  int skipped = 0;
  auto events = platform::AnalyticsFile::Read(
      (fs::path(platform::DataFolder::Path()) / platform::AnalyticsFile::kFileName).string(), &skipped);
  d.Print(Json{{"analytics", events}, {"skipped", skipped}});
}

void FillAd(Json& j) { j["ad"] = AdStateName(AdMgr::Inst().State()); }

// The finished runs kept in the data folder, newest first.
void History(Driver& d, const Args&) {
  Json runs = Json::array();
  for (const FinishedRunData& r : RunHistory::Load())
    runs.push_back(Json{{"role", r.role},
                        {"level", r.level},
                        {"layer", r.layer},
                        {"score", r.score},
                        {"seed", r.seed},
                        {"won", r.won},
                        {"date", r.date}});
  d.Print(Json{{"history", runs}});
}

void FillProfile(Json& j) {
  auto& p = GameData::Player();
  if (!p) {
    j["profile"] = nullptr;
    j["unlocked"] = nullptr;
    return;
  }
  Json infos = Json::array();
  for (auto& r : p->RoleInfos.RoleInfoList) infos.push_back(Json{{"role", r.RoleId}, {"layers", r.LevelLayer}});
  j["profile"] = Json{{"uid", p->Uid},
                      {"name", p->PlayerName()},
                      {"roleid", p->RoleId},
                      {"run", p->Role ? Json{{"layer", p->Role->GameLayer}, {"level", p->Role->GameLevel}} : Json()},
                      {"openroles", p->OpenRoleList},
                      {"cardlvup", p->CardLvUpList},
                      {"guides", p->GuideList},
                      {"roleinfos", infos}};
  j["unlocked"] = p->OpenRoleList;
}

// While a request is in flight, frames wait for the network a little so that
// `run` ends with its answer handled, as real time would.
bool NetIdle() {
  auto& http = platform::Http::Client();
  if (http.InFlight() == 0) return true;
  http.Wait(20);
  return false;
}

Registrar reg([](Registry& r) {
  r.AddCommand("continue", {Continue, true});
  r.AddCommand("save", {Save, true});
  r.AddCommand("record", {Record, true});
  r.AddCommand("winlayer", {WinLayer, true});
  r.AddCommand("nextlayer", {NextLayer, true});
  r.AddCommand("reborn", {Reborn, true});
  r.AddCommand("confirm", {Confirm, true});
  r.AddCommand("ad", {Ad, true});
  r.AddCommand("analytics", {Analytics, true});
  r.AddCommand("history", {History, true});
  r.AddState(80, FillProfile);
  r.AddState(85, FillAd);
  r.AddIdleProbe(NetIdle);
});

}  // namespace
}  // namespace pelto::headless
