#pragma once

#include "actions/ActionINodeAttack.h"

#include <string>

namespace Cindral::Dungeon::Actions {

// A melee strike with the melee relay, the skeleton of every axe, manipulator arm, troop blade
// and enemy blow: the lead sound and pause, start trigger, the sound that comes first, the wait
// for the attacker's "Attack_Hit", the landing sound, the impacts and shake, the "Attack_Hit"
// relay, the sounds that come after it, the wait for the attacker's "Attack_Hit_End" where the
// weapon waits, the "Attack_Hit_End" relay. Each weapon gives its values to the constructor;
// BeginAttack and EndAttack append nothing.
class ActionINodeAttackMelee : public ActionINodeAttack {
public:
    // A field of the effect library naming an effect template.
    using EffectField = std::string Brasswick::Libraries::VFXLibrary::*;

    struct Strike {
        // Before the start trigger: one on a landed hit, the other on a dodge or a miss (empty
        // plays nothing), then a plain pause (0: none).
        std::string leadHitSound;
        std::string leadMissSound;
        float leadWait = 0.0f;
        TRIGGER trigger = TRIGGER::Attack_Melee;
        // Right after the trigger: one on a landed hit, the other on a dodge or a miss; empty
        // plays nothing.
        std::string hitSound;
        std::string missSound;
        // Once the attacker's "Attack_Hit" came, before the impacts: one on a landed hit, the
        // other on a dodge or a miss; empty plays nothing.
        std::string landHitSound;
        std::string landMissSound;
        // On a landed hit, at the destination or the target's aim point, then the shake (0:
        // none).
        EffectField hitImpact = nullptr;
        float hitShake = 0.0f;
        // Hit or not, at the target's centre, then the shake (0: none).
        EffectField centreImpact = nullptr;
        float centreShake = 0.0f;
        // Hit or not, after the "Attack_Hit" relay: the shot sound pair of this "_TIR" path.
        std::string shotSoundsAfter;
        // Whether the end relay waits for the attacker's "Attack_Hit_End".
        bool waitForEnd = true;
    };

    explicit ActionINodeAttackMelee(Strike strike);

    // A blade (the axes, the surge sword, the keening blades): its sound (none when empty) and
    // impact on a landed hit, then a shake of 0.3.
    static Strike Blade(std::string sound, EffectField impact);
    // The manipulator arms: their hit or missed sound always, their impact on a landed hit,
    // no shake.
    static Strike Arm(std::string hitSound, std::string missSound, EffectField impact);
    // The shredding claws: their hit or missed strike sound (none when empty), then at the
    // impact the shredding sound and effect on a landed hit, its dodge sound otherwise; no
    // shake.
    static Strike Claws(std::string hitSound, std::string missSound);

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}

    const Strike& GetStrike() const { return strike; }

protected:
    // Steps of the weapon's own before the start trigger; none here.
    virtual void BeforeTrigger() {}
    // The sound right after the start trigger; empty for none.
    virtual std::string StrikeSound(bool hit) const;

private:
    void AppendEffect(EffectField field, glm::vec3 point);

    Strike strike;
};

} // namespace Cindral::Dungeon::Actions
