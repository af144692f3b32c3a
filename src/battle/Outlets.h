#pragma once

namespace pelto {

// What the rules tell the world besides the screens: sound effects, analytics
// events and the leaderboard report. Each outlet does nothing by default, so
// a headless world may leave them silent; the app shell installs the real
// ones (the sound manager, ChannelAnalytics, the rank report).
class SoundOutlet {
 public:
  virtual ~SoundOutlet() = default;
  // A sound effect by its id in the music table.
  virtual void PlayEffectById(int id) {}
};

class AnalyticsOutlet {
 public:
  virtual ~AnalyticsOutlet() = default;
  virtual void EnterLayer(int level, int layer) {}
  virtual void SucBattle(int level, int layer) {}
  virtual void FailedBattle(int level, int layer) {}
  virtual void FinishLevel(int level, int roleid) {}
  virtual void GetCard(int id) {}
  virtual void GetTreasure(int id) {}
  virtual void SelectRole(int roleid) {}
  virtual void UseKillSkill(int skillid) {}
};

class RankOutlet {
 public:
  virtual ~RankOutlet() = default;
  // Reports the run in progress to the leaderboard.
  virtual void ReportRun() {}
};

// The current world's installed outlets; a silent one where none is installed.
class Outlets {
 public:
  static SoundOutlet& Sound();
  static AnalyticsOutlet& Analytics();
  static RankOutlet& Rank();
  // Null puts the silent one back.
  static void SetSound(SoundOutlet* outlet);
  static void SetAnalytics(AnalyticsOutlet* outlet);
  static void SetRank(RankOutlet* outlet);
};

}  // namespace pelto
