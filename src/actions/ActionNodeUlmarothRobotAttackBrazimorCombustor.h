/*
 * Declares a ranged attack whose work is all in Attack.
 */
#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The battle robot's Brazimor combustor shot.
class ActionNodeUlmarothRobotAttackBrazimorCombustor : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    // The using line above keeps the base's other Attack overloads visible, which this override
    // would otherwise hide.
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
