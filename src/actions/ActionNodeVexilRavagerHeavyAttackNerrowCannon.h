#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The heavier gun platform's cannon: once its weapon event came, the shot and its echo, then a
// pause before the shell leaves.
class ActionNodeVexilRavagerHeavyAttackNerrowCannon : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_HEAVYNERROWCANNON";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
