#include "battle/Outlets.h"

#include "platform/GameWorld.h"

namespace pelto {
namespace {
// The silent outlets keep no state, so every world may share them.
SoundOutlet silentSound;
AnalyticsOutlet silentAnalytics;
RankOutlet silentRank;

// The current world's installed outlets.
struct Installed {
  SoundOutlet* sound = &silentSound;
  AnalyticsOutlet* analytics = &silentAnalytics;
  RankOutlet* rank = &silentRank;
};
Installed& Slot() { return WorldLocal<Installed>(); }
}  // namespace

SoundOutlet& Outlets::Sound() { return *Slot().sound; }
AnalyticsOutlet& Outlets::Analytics() { return *Slot().analytics; }
RankOutlet& Outlets::Rank() { return *Slot().rank; }

void Outlets::SetSound(SoundOutlet* outlet) { Slot().sound = outlet ? outlet : &silentSound; }
void Outlets::SetAnalytics(AnalyticsOutlet* outlet) { Slot().analytics = outlet ? outlet : &silentAnalytics; }
void Outlets::SetRank(RankOutlet* outlet) { Slot().rank = outlet ? outlet : &silentRank; }

}  // namespace pelto
