#include "battle/Outlets.h"

namespace pelto {
namespace {
SoundOutlet silentSound;
AnalyticsOutlet silentAnalytics;
RankOutlet silentRank;
SoundOutlet* sound = &silentSound;
AnalyticsOutlet* analytics = &silentAnalytics;
RankOutlet* rank = &silentRank;
}  // namespace

SoundOutlet& Outlets::Sound() { return *sound; }
AnalyticsOutlet& Outlets::Analytics() { return *analytics; }
RankOutlet& Outlets::Rank() { return *rank; }

void Outlets::SetSound(SoundOutlet* outlet) { sound = outlet ? outlet : &silentSound; }
void Outlets::SetAnalytics(AnalyticsOutlet* outlet) { analytics = outlet ? outlet : &silentAnalytics; }
void Outlets::SetRank(RankOutlet* outlet) { rank = outlet ? outlet : &silentRank; }

}  // namespace pelto
