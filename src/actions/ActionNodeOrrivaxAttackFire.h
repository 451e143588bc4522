#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The star-god's fire: one fireball from its fire point. Its completion raises the end event
// of the attack, "Attack_Hit" again: the skill's fire tells the rest.
class ActionNodeOrrivaxAttackFire : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_ORRIVAX_VFX_FIRE_ATTACK";

    static const char* GetPoint() { return POINT; }
    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
