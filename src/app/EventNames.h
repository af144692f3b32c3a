#pragma once
#include "platform/WorldPtr.h"

namespace pelto::EventNames {
// Payloads: see each comment. Values equal the names.
inline constexpr const char* AddEle = "AddEle";                            // WorldPtr<ElementData>
inline constexpr const char* AddMon = "AddMon";                            // WorldPtr<MonsterData>
inline constexpr const char* DelMon = "DelMon";                            // WorldPtr<MonsterData>
inline constexpr const char* EleDel = "EleDel";                            // WorldPtr<ElementData>
inline constexpr const char* EleUsed = "EleUsed";                          // WorldPtr<ElementData>
inline constexpr const char* UpdateGridOpen = "UpdateGridOpen";            // none
inline constexpr const char* UpdateGridLock = "UpdateGridLock";            // none
inline constexpr const char* UpdateRound = "UpdateRound";                  // none
inline constexpr const char* UpdateEndFireNum = "UpdateEndFireNum";        // none
inline constexpr const char* UpdateMonAct = "UpdateMonAct";                // WorldPtr<MonsterData>
inline constexpr const char* UnitAttrUpdate = "UnitAttrUpdate";            // std::string unit Uid
inline constexpr const char* BuffChangeCount = "BuffChangeCount";          // std::string unit Uid
inline constexpr const char* UpdateBuffTimes = "UpdateBuffTimes";          // std::string BuffUid
inline constexpr const char* TickBuff = "TickBuff";                        // std::string BuffUid
inline constexpr const char* TickTreasure = "TickTreasure";                // WorldPtr<TreasureData>
inline constexpr const char* ChangeTreasureCount = "ChangeTreasureCount";  // none
inline constexpr const char* ChangeTreasure = "ChangeTreasure";            // none
inline constexpr const char* AddHandCard = "AddHandCard";                  // WorldPtr<CardData>
inline constexpr const char* RemoveHandCard = "RemoveHandCard";            // WorldPtr<CardData>
inline constexpr const char* UpdateCardNum = "UpdateCardNum";              // none
inline constexpr const char* UpdateGold = "UpdateGold";                    // none
inline constexpr const char* ScoreChange = "ScoreChange";                  // none
inline constexpr const char* ChangeSoul = "ChangeSoul";                    // none
inline constexpr const char* ChangeKillSkillId = "ChangeKillSkillId";      // int
inline constexpr const char* UpdateMoney = "UpdateMoney";                  // none
// In the catalogue, raised by nothing.
inline constexpr const char* ChangeExp = "ChangeExp";
inline constexpr const char* UpdatePlayerOpenCard = "UpdatePlayerOpenCard";
inline constexpr const char* ChangeLevel = "ChangeLevel";
inline constexpr const char* UpdatePlayerOpenTreasure = "UpdatePlayerOpenTreasure";
inline constexpr const char* ChangeKillMonScore = "ChangeKillMonScore";
}  // namespace pelto::EventNames
