#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The deathless warrior's nerrow blaster: one shot from its muzzle.
class ActionNodeVexilDeathlessNerrowAttackNerrowBlaster : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_NERROWSHREDDER";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
