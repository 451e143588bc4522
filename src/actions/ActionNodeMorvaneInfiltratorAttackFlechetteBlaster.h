#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The infiltrator's flechette blaster: the attacker stands still for a moment before it fires.
class ActionNodeMorvaneInfiltratorAttackFlechetteBlaster : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_FLECHETTE_BLASTER";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
