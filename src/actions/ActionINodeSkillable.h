#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// An action about one unit with skills that changes nothing and shows nothing by itself; the
// skill-use action builds on it.
class ActionINodeSkillable : public Blackbox::Actions::Action {
public:
    explicit ActionINodeSkillable(Entities::INodeSkillable* nodeSkillable) : nodeSkillable(nodeSkillable) {}

    void ManageGameEffects() override {}
    void ManageSteps() override {}

    Entities::INodeSkillable* GetNodeSkillable() const { return nodeSkillable; }

protected:
    Entities::INodeSkillable* nodeSkillable;
};

} // namespace Cindral::Dungeon::Actions
