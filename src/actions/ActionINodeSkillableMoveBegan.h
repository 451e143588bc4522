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

// The start of a walk, the base of each kind's own: the steps the kinds share. The cells the
// unit covers open while it walks (its own cells never block its way); it appends nothing itself.
class ActionINodeSkillableMoveBegan : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableMoveBegan(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

protected:
    // The unit's animation trigger, instant.
    void AppendWalk(Entities::NodeConfig::TRIGGER trigger);
    // Starts the unit's looping sound with that fade; nothing without one.
    void AppendLoop(Brasswick::Sound::FmodEventInstance* loop, float fade);
    // A one-shot sound attached to the unit.
    void AppendSound(const char* path);
    // Starts one of two loops with no fade, taking turns walk after walk: the second while the
    // flag is set, which clears it, else the first, which sets it.
    void AppendAlternateLoop(bool& isFirst, Brasswick::Sound::FmodEventInstance* first,
                             Brasswick::Sound::FmodEventInstance* second);
};

} // namespace Cindral::Dungeon::Actions
