/*
 * Plays the carbine as a single shot with a pause, using the point its header names; the hit info
 * is ignored.
 */
#include "actions/ActionNodeHalvanniVanguardAttackIsotrelCarbine.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXIsotrelCarbineContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeHalvanniVanguardAttackIsotrelCarbine::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                                            const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    // The 0.0f leaves no hold after the stand-still, where rapid fire passes 2.0f.
    SingleShotWithPause<Effects::VFXIsotrelCarbineContainer>(
        true, targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
        effects ? effects->isotrelCarbineAttack : std::string(), 1.0f, 0.0f, EVENT::Attack_Hit, EVENT::Attack_Hit_End,
        POINT, TRIGGER::Attack_Range_End, [this] {
            // This callback supplies the lead-in: sounds are queued first, then 0.257 s passes
            // before the shot.
            AppendShotSounds("event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_ISOTRELcarbine_TIR");
            AppendWait(0.257f);
        });
}

} // namespace Cindral::Dungeon::Actions
