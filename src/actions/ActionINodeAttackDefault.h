#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The attack of a skill without an attack template: one melee swing per target, with no
// effect, no sound and nothing told to the targets.
class ActionINodeAttackDefault : public ActionINodeAttack {
public:
    ActionINodeAttackDefault() = default;
    ActionINodeAttackDefault(Entities::INode* node, TargetInfos targetInfos)
        : ActionINodeAttack(node, std::move(targetInfos))
    {
    }

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo&, std::optional<glm::vec3>, const HitInfoPtr&) override
    {
        AppendTrigger(TRIGGER::Attack_Melee);
    }
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
