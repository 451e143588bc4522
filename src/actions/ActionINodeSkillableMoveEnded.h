#pragma once

#include "blackbox/ActionItem.h"
#include "entities/NodeConfig.h"

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// The end of a walk, the base of each kind's own: the steps the kinds share. The cells the
// unit now covers are blocked again, so no one walks through it; it appends nothing itself.
class ActionINodeSkillableMoveEnded : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableMoveEnded(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

protected:
    // The unit's animation trigger, instant.
    void AppendWalk(Entities::NodeConfig::TRIGGER trigger);
    // Stops the unit's looping sound with that fade; nothing without one.
    void AppendLoop(Brasswick::Sound::FmodEventInstance* loop, float fade);
    // A one-shot sound attached to the unit.
    void AppendSound(const char* path);
};

} // namespace Cindral::Dungeon::Actions
