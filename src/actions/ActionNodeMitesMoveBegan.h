#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// The swarm starts a walk: its scuttling sound, then the walk trigger of every member.
class ActionNodeMitesMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    static constexpr const char* SOUND = "event:/SFX/Character/Mite/M_SFX_Deplacement_Mites";

    explicit ActionNodeMitesMoveBegan(Entities::NodeMites* unit);

    void ManageSteps() override;

private:
    Entities::NodeMites* unit;
};

} // namespace Cindral::Dungeon::Actions
