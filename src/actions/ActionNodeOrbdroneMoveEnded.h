#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// The drone ends a walk of its own: its move loop fading out over 1.5 s.
class ActionNodeOrbdroneMoveEnded : public ActionINodeSkillableMoveEnded {
public:
    static constexpr float FADE = 1.5f;

    explicit ActionNodeOrbdroneMoveEnded(Entities::NodeOrbdrone* unit);

    // A drone never blocks cells.
    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    Entities::NodeOrbdrone* unit;
};

} // namespace Cindral::Dungeon::Actions
