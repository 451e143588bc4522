/*
 * Fires the heavy cannon through the shared single-shot sequence, with its own effect container,
 * effect entry and sounds. The hit info is left unused, and the begin and end hooks are empty, so
 * the whole attack is built here.
 */
#include "actions/ActionNodeVexilRavagerHeavyAttackNerrowCannon.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXRavagerHeavyNerrowCannonContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerHeavyAttackNerrowCannon::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShot<Effects::VFXRavagerHeavyNerrowCannonContainer>(targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
                                effects ? effects->ravagerHeavyNerrowCannonAttack : std::string(), EVENT::Attack_Hit, 0.0f,
                                EVENT::Attack_Hit_End, POINT, TRIGGER::Attack_Range_End,
        [this] {
            AppendSound("event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_RavagerHEAVY_Shot");
            AppendSound("event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_RavagerHEAVY_Shot_REVERB_2d");
            AppendWait(0.848f);
        });
}

} // namespace Cindral::Dungeon::Actions
