/*
 * Fires the cannon as a single shot: this code supplies the triggers, events, effect and launch
 * point, and SingleShot puts them in sequence. The hit info is left unused.
 */
#include "actions/ActionNodeVexilRavagerAttackNerrowCannon.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXRavagerNerrowCannonContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerAttackNerrowCannon::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShot<Effects::VFXRavagerNerrowCannonContainer>(targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
                                effects ? effects->ravagerNerrowCannonAttack : std::string(), EVENT::Attack_Hit, 0.0f,
                                EVENT::Attack_Hit_End, POINT, TRIGGER::Attack_Range_End,
        [this] {
            AppendSound("event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_Ravager_Shot");
            AppendSound("event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_Ravager_Shot_REVERB_2D");
            AppendWait(0.863f);
        });
}

} // namespace Cindral::Dungeon::Actions
