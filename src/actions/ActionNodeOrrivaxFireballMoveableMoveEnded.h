#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballMoveable;
}

namespace Cindral::Dungeon::Actions {

// The moving fireball ends a walk: its end sound at the camera; it has no walk animation.
class ActionNodeOrrivaxFireballMoveableMoveEnded : public ActionINodeSkillableMoveEnded {
public:
    static constexpr const char* SOUND = "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Walk_End";

    explicit ActionNodeOrrivaxFireballMoveableMoveEnded(Entities::NodeVexilOrrivaxFireballMoveable* unit);

    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivaxFireballMoveable* unit;
};

} // namespace Cindral::Dungeon::Actions
