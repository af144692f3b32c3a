#include "abilities/Skill_9999.h"

// The plain attack of the base class: nothing to add.
