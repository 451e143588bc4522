#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The heavy drudge's torsion cannon: a circle-area shot that tells the main target only of the
// impact; the skill's area effect tells every target of both.
class ActionNodeBrulgothAttackTorsionCannon : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_TORSION_CANNON";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
