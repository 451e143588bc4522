#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The vanguard's Isotrel carbine: its sounds and a short wait before the shot, then the attacker
// stands still once the shot has completed.
class ActionNodeHalvanniVanguardAttackIsotrelCarbine : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_ISOTREL_LONGRIFLE";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
