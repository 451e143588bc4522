#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The lightning deathless warrior's carbine: one shot from its muzzle.
class ActionNodeVexilDeathlessZorrikAttackZorrikCarbine : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_ZORRIKCARBINE";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
