#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Whether the plan's target could strike back in melee: a skilled unit with an enabled melee attack.
class UnitTargetHasMeleeWeapon : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedTargetAction> targetAction;
};

} // namespace Cindral::Dungeon::AI
