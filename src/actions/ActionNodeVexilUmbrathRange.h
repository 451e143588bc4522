#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The tech-caster's shot: the mote caster's motes, from its staff.
class ActionNodeVexilUmbrathRange : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_UMBRATH_STAFF_OF_EMBERS";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
