#pragma once

#include "platform/routines/Routine.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::UnitTurn::Tasks {
class TaskINodeSkillableSkillExecute;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// What the defensive matrix and the Visorath share: the defensive line drawn from the owner to
// the protected unit, and the binding of the skill's protection buffs.
class ProtectionBinding {
public:
    static constexpr float LINE_DURATION = 2.0f;

    // The line from the owner's centre to the unit's, removing itself after LINE_DURATION.
    static std::shared_ptr<Blackbox::Steps::IStep> Line(const Entities::INode* owner, const Entities::INode* unit);
    // Each protection buff among the skill's target buffs, in list order, gets the unit as its
    // protected one (on the skill's template) and goes to the owner, who holds a clone; buffs of
    // other kinds go to nobody. `lastDodge` ends as the dodge chance of the last one bound (0
    // for none). A unit owning no skills cannot be named: nothing is bound.
    static Brasswick::Engine::Routine Bind(UnitTurn::Tasks::TaskINodeSkillableSkillExecute& task, Entities::INodeSkillable* unit,
                                           float& lastDodge);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
