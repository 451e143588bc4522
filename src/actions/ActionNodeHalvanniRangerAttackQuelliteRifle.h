#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The ranger's Quellite rifle: the attacker stands still for a moment before it fires.
class ActionNodeHalvanniRangerAttackQuelliteRifle : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_QUELLITE_RIFLE";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
