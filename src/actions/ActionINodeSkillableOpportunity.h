#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// A unit's opportunity attack with a skill: the skill is marked as having made its opportunity
// attack (until its turn reset), and the unit shows the opportunity sound and, for 2 s, the
// opportunity line in white.
class ActionINodeSkillableOpportunity : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    ActionINodeSkillableOpportunity(Entities::INodeSkillable* unit, std::shared_ptr<Data::ISkill> skill);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::Actions
