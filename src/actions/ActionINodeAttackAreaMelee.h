#pragma once

#include "actions/ActionINodeAttack.h"

#include <string>

namespace Cindral::Dungeon::Actions {

// One swing that strikes every target at once: the attacker turns to the first target's
// centre, fires its melee trigger, plays its sound and the area effect in front of it, and
// waits once for its "Attack_Hit"; then each target in turn gets its impact and shake (on a
// landed hit) and both relays back to back. The attacker's "Attack_Hit_End" is never awaited.
// Each boss gives its values to the constructor.
class ActionINodeAttackAreaMelee : public ActionINodeAttack {
public:
    using EffectField = std::string Brasswick::Libraries::VFXLibrary::*;

    static constexpr float AREA_HEIGHT = 1.1f;
    static constexpr float SHAKE = 0.3f;

    struct Swing {
        // On the attacker with the trigger; empty plays nothing.
        std::string sound;
        // The area effect and the delay before it shows (0: at once).
        EffectField area = nullptr;
        float areaDelay = 0.0f;
        // On a landed hit, attached to the target before its impact; empty plays nothing.
        std::string targetSound;
    };

    explicit ActionINodeAttackAreaMelee(Swing swing);

    void LookAtTargets() override;
    void BeginAttack() override;
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}

    const Swing& GetSwing() const { return swing; }

private:
    // The first target's unit centre; none without targets.
    std::optional<glm::vec3> FirstTargetCentre() const;

    Swing swing;
};

} // namespace Cindral::Dungeon::Actions
