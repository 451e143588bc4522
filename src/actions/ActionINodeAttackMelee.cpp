/*
 * Turns a Strike, a plain record of sounds, effects and waits, into the ordered steps of one blow.
 * Blade, Arm and Claws fill a Strike over its defaults, the constructor keeps it, and Attack reads
 * it without changing it, so the same action can queue further blows alike. Attack calls
 * BeforeTrigger and StrikeSound at fixed places, where a subclass can add steps or choose another
 * sound.
 */
#include "actions/ActionINodeAttackMelee.h"

#include "entities/INodeDestroyable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeAttackMelee::ActionINodeAttackMelee(Strike strike) : strike(std::move(strike)) {}

ActionINodeAttackMelee::Strike ActionINodeAttackMelee::Blade(std::string sound, EffectField impact)
{
    Strike strike;
    strike.hitSound = std::move(sound);
    strike.hitImpact = impact;
    // The fields not set here keep their defaults, so a missed blade has no strike sound, and as
    // hitShake is read on a landed hit only, it does not shake either.
    strike.hitShake = 0.3f;
    return strike;
}

ActionINodeAttackMelee::Strike ActionINodeAttackMelee::Arm(std::string hitSound, std::string missSound,
                                                           EffectField impact)
{
    Strike strike;
    strike.trigger = TRIGGER::Attack_Tendrach;
    strike.hitSound = std::move(hitSound);
    strike.missSound = std::move(missSound);
    strike.hitImpact = impact;
    return strike;
}

ActionINodeAttackMelee::Strike ActionINodeAttackMelee::Claws(std::string hitSound, std::string missSound)
{
    Strike strike;
    strike.hitSound = std::move(hitSound);
    strike.missSound = std::move(missSound);
    strike.landHitSound = "event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_Dechiqueteur";
    strike.landMissSound = "event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_DODGE_Dechiqueteur";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::raggantsImpact;
    return strike;
}

std::string ActionINodeAttackMelee::StrikeSound(bool hit) const
{
    return hit ? strike.hitSound : strike.missSound;
}

void ActionINodeAttackMelee::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                    const HitInfoPtr& hitInfo)
{
    // A null hitInfo counts as a miss, so the miss sounds are used and the hit impact and shake
    // are left out.
    const bool hit = hitInfo && hitInfo->HasHit();
    if (const std::string& lead = hit ? strike.leadHitSound : strike.leadMissSound; !lead.empty()) AppendSound(lead);
    if (strike.leadWait > 0.0f) AppendWait(strike.leadWait);
    BeforeTrigger();
    AppendTrigger(strike.trigger);
    if (const std::string sound = StrikeSound(hit); !sound.empty()) AppendSound(sound);
    // Queued ahead of the landing sound, impacts and shakes, so that these follow the attacker's
    // blow and not the start of its animation.
    AppendWaitForAttacker(EVENT::Attack_Hit);
    if (const std::string& land = hit ? strike.landHitSound : strike.landMissSound; !land.empty()) AppendSound(land);
    if (hit) {
        if (strike.hitImpact) AppendEffect(strike.hitImpact, GetDestination(targetInfo, destination));
        if (strike.hitShake > 0.0f) AppendShake(strike.hitShake);
    }
    if (strike.centreImpact) {
        Entities::INodeDestroyable* target = targetInfo.GetTarget();
        // With no target object, as when a bare cell is struck, the effect goes to the target
        // point instead.
        AppendEffect(strike.centreImpact, target ? target->GetCenterPosition() : targetInfo.GetTargetPoint());
    }
    if (strike.centreShake > 0.0f) AppendShake(strike.centreShake);
    AppendRelay(targetInfo, EVENT::Attack_Hit);
    if (!strike.shotSoundsAfter.empty()) AppendShotSounds(strike.shotSoundsAfter);
    // When waitForEnd is false, the end relay comes straight after the hit relay and any shot
    // sounds.
    if (strike.waitForEnd) AppendWaitForAttacker(EVENT::Attack_Hit_End);
    AppendRelay(targetInfo, EVENT::Attack_Hit_End);
}

void ActionINodeAttackMelee::AppendEffect(EffectField field, glm::vec3 point)
{
    // Without the library the effect is left out (with Effects' warning); the relay still plays.
    if (const auto* effects = Effects()) AppendImpact(effects->*field, point);
}

} // namespace Cindral::Dungeon::Actions
