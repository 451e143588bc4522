#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedTargetAction.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::AI {

// Compares two armour values of the chosen plan's target: `attributeA` against `attributeB`
// by `operation`. Each field takes its value's name or number; a number this node does not
// know reads as 0 (attributes) or fails (operation).
class UnitTargetCompareAttribute : public ConditionalINodeSkillable {
public:
    enum class ATTRIBUTE_TYPE : std::int32_t { ARMOR_RANGE = 0, ARMOR_MELEE = 1 };
    enum class OPERATOR : std::int32_t { INFERIOR = 0, SUPERIOR = 1, EQUAL = 2 };

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The attribute's value on the target, modifiers applied and clamped; 0 for a value of no
    // known kind or a target without it.
    static float GetAttributeValue(Entities::INodeDestroyable& target, ATTRIBUTE_TYPE attribute);

    ATTRIBUTE_TYPE attributeA = ATTRIBUTE_TYPE::ARMOR_RANGE;
    ATTRIBUTE_TYPE attributeB = ATTRIBUTE_TYPE::ARMOR_RANGE;
    OPERATOR operation = OPERATOR::INFERIOR;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedTargetAction> targetAction;
};

} // namespace Cindral::Dungeon::AI
