#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// The drone starts a walk of its own: its move loop with no fade, its voice, and it stops
// following.
class ActionNodeOrbdroneMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    static constexpr const char* VOICE = "event:/SFX/Character/Orbdrone_fight/M_sfx_Orbdrone_Start_Deplacement_Voix";

    explicit ActionNodeOrbdroneMoveBegan(Entities::NodeOrbdrone* unit);

    // A drone never blocks cells.
    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    Entities::NodeOrbdrone* unit;
};

} // namespace Cindral::Dungeon::Actions
