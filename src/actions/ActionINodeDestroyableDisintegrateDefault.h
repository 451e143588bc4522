#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Actions {

// The disintegration most units hand out: the body's cells are freed (rescan). On the lane:
// the body phases out (the blink-shift effect, the dissolve of its enemy materials, 2 s),
// except for both fireballs, the swarm and the sect's units; the moving fireball bursts and
// shrinks away; then every direct child object of the body is hidden, in child order.
class ActionINodeDestroyableDisintegrateDefault : public ActionINodeDestroyableDisintegrate {
public:
    using ActionINodeDestroyableDisintegrate::ActionINodeDestroyableDisintegrate;

    void ManageGameEffects() override;
    void ManageSteps() override;

    static constexpr float PHASE_OUT_TIME = 2.0f;
    static constexpr const char* FIREBALL_MOVEABLE_DEATH_SFX =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Death";

private:
    void AppendPhaseOut();
    void AppendFireballBurst();
};

} // namespace Cindral::Dungeon::Actions
