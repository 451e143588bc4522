#pragma once

#include "data/SkillContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The skills whose counters a unit's battle and turn moments reset.
class NodeSkillCounters {
public:
    // Every skill of the unit's set that keeps counters, enabled or not, as a copy, so effects
    // that change the set do not move it. Empty for none.
    static Data::SkillContainer::Skills Of(Entities::INodeSkillable* unit);
};

} // namespace Cindral::Dungeon::Buffs::Tasks
