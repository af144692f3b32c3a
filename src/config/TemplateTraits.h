#pragma once
#include <functional>

namespace pelto {

// What a template reads from the tick that sets it off. A template reading a
// card, an element, a number, a grid or a blow only works on the ticks that
// carry one.
enum class TickPayload { None, Grid, Card, Element, Number, Blow };

// Who can carry a skill template: the role's templates also work on a
// monster; monster templates work only there; an attack template only as a
// monster's atkskill.
enum class TemplateCarrier { Any, Monster, Attack };

// What the table checker must know of a skill template. Each template states
// its own where it is registered; the checker keeps no list of numbers.
struct SkillTraits {
  static constexpr int kNone = -1;
  TickPayload reads = TickPayload::None;
  TemplateCarrier carrier = TemplateCarrier::Any;
  int attrParam = kNone;      // index of the parameter that names an attribute key
  int attrPairsFrom = kNone;  // (attribute, amount) pairs from this parameter on
  int ownerBuff = 0;          // buff row the template puts on its owner, 0 for none
  bool revives = false;       // clears its owner's dead flag
  bool summons = false;       // calls normal monsters of the layer
  bool needsTicker = false;   // acts only when another unit ticks
};

// What the table checker must know of a buff behaviour (BuffTemp::tickfun).
struct BuffTraits {
  static constexpr int kNone = -1;
  TickPayload reads = TickPayload::None;
  int attrParam = kNone;  // index of the buff parameter that names an attribute key
};

// The checker's view of the template registries: the traits of a number, or
// null when no class is registered for it. The ability factories fill it.
struct TemplateLookup {
  std::function<const SkillTraits*(int tempid)> skill;
  std::function<const BuffTraits*(int tickfun)> buff;
};

}  // namespace pelto
