#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The warrior's overloaded shredder: the plain shot; the skill chains the rest.
class ActionNodeVexilWarriorAttackNerrowShredderOverload : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_NERROWSHREDDER";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
