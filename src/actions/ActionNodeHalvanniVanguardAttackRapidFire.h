#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The vanguard's rapid fire: the carbine shot without its sounds, holding on after the stand-still.
class ActionNodeHalvanniVanguardAttackRapidFire : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_ISOTREL_LONGRIFLE";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
