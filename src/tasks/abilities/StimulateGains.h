#pragma once

#include "platform/routines/Routine.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class AttributeCritical;
class AttributeDamage;
class AttributeMovementRangeMax;
class BuffStimulate;
class ISkill;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INode;
class INodeControllable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}
namespace Cindral::Dungeon::UnitTurn::Tasks {
class TaskINodeSkillableSkillExecute;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// What the stimulation abilities share: the skill's stimulation buff with its three shown
// modifiers, the commanders it may go to, the gain text and the execution. The aim shows each
// modifier's own value, found as the last of its kind; the execution shows the computed value
// of the first of its kind.
class StimulateGains {
public:
    enum class READ { AIM, EXECUTION };

    // A skill without the buff, or a buff lacking a shown modifier, is a content error naming
    // the skill (once per read); the lines of what is missing stay empty.
    static StimulateGains Read(const Data::ISkill* skill, READ read);
    // The owner side's active living allies whose class is exactly the commander's, the owner
    // included, in registry order.
    static std::vector<Entities::INodeControllable*> Candidates(Entities::INodeSkillable* owner);

    // The gain text over the unit; null without the buff.
    std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Text(Entities::INode* unit, float duration) const;

    // The execution every mode plays: the owner's prayer and sound, then for each unit its
    // effect, gain text and the skill's target buffs, then the base execution and the skill
    // end.
    static Brasswick::Engine::Routine Execute(UnitTurn::Tasks::TaskINodeSkillableSkillExecute& task,
                                              std::vector<Entities::INodeControllable*> units);

    std::shared_ptr<Data::BuffStimulate> buff;
    std::shared_ptr<Data::AttributeDamage> attrDamage;
    std::shared_ptr<Data::AttributeMovementRangeMax> attrMovement;
    std::shared_ptr<Data::AttributeCritical> attrCritical;
    READ read = READ::AIM;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
