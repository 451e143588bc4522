#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballMoveable;
}

namespace Cindral::Dungeon::Actions {

// The moving fireball starts a walk: its start sound at the camera; it has no walk animation.
class ActionNodeOrrivaxFireballMoveableMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    static constexpr const char* SOUND = "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Walk_Start";

    explicit ActionNodeOrrivaxFireballMoveableMoveBegan(Entities::NodeVexilOrrivaxFireballMoveable* unit);

    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivaxFireballMoveable* unit;
};

} // namespace Cindral::Dungeon::Actions
