#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class CardData;
class TreasureData;

// Treasure and card-pile operations on the profile's current role.
class RoleExUtils {
 public:
  // Treasures.
  static void AddTreasure(const WorldPtr<TreasureData>& treasure);
  // The removals take the object by value: the caller may pass the very list
  // entry they erase.
  static void RemoveTreasure(WorldPtr<TreasureData> t);
  static WorldPtr<TreasureData> GetTreasureById(int id);
  // A treasure id to offer, or -1 (tip 10001) when none qualifies.
  static int GetRandomTreasure(int layer, const std::vector<int>* removelist, int source);
  static int GetShopPrice(int price);

  // Cards and the hand.
  static void AddCardToPool(const WorldPtr<CardData>& card, bool check);
  static void RefreshCards(bool must);
  static void PutCard();
  static void RoundGetCards();
  static bool AddHandCard(const WorldPtr<CardData>& card);
  static void RemoveHandCard(WorldPtr<CardData> card, bool isUse);
  static void RemoveAllHandCards(bool mustRemove);
  static int RemoveHandCardByType(int type);  // -1: every type
  static int RemoveHandCardByNotType(int type);
  static void RemoveGetCardId(int id);
  static void RemovePoolCard(WorldPtr<CardData> card, bool dispath);
  static void RemoveRoleCards(const std::vector<WorldPtr<CardData>>& list);
  // A card id to offer; 1200 when none qualifies.
  static int RandomCardByLevel(int level, const std::vector<int>* removelist);
  // Appends `count` such ids to `into`, each drawn with `into` as its list
  // to leave out: what `count` calls of RandomCardByLevel would add.
  static void RandomCardsByLevel(int level, int count, std::vector<int>& into);
  static void dispatchNumEvt();
};

}  // namespace pelto
