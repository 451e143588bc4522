/*
 * Tests the target of the chosen plan by reading two of its attributes and comparing them.
 * LoadFields fixes the attributes and the operator; OnUpdate resolves the target and fetches both
 * values through GetAttributeValue. A false comparison and a missing target both give Failure, so
 * the tree cannot tell them apart.
 */
#include "ai/UnitTargetCompareAttribute.h"

#include "ai/EnumField.h"
#include "ai/PlanParts.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

namespace {
// Has returns null when the container lacks T, and that reads as 0, like a missing container.
template <class T>
float ValueOf(Data::AttributeModifierContainer* attributes)
{
    const auto held = attributes ? attributes->Has<T>() : nullptr;
    return held ? held->GetValue() : 0.0f;
}
} // namespace

void UnitTargetCompareAttribute::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("targetAction", targetAction);
    // The names stand in enumerator order, ARMOR_RANGE 0 and ARMOR_MELEE 1, because the result is
    // cast straight to the enum.
    attributeA = static_cast<ATTRIBUTE_TYPE>(EnumField::Read(fields, "attributeA", {"ARMOR_RANGE", "ARMOR_MELEE"}));
    attributeB = static_cast<ATTRIBUTE_TYPE>(EnumField::Read(fields, "attributeB", {"ARMOR_RANGE", "ARMOR_MELEE"}));
    operation = static_cast<OPERATOR>(EnumField::Read(fields, "operation", {"INFERIOR", "SUPERIOR", "EQUAL"}));
}

float UnitTargetCompareAttribute::GetAttributeValue(Entities::INodeDestroyable& target, ATTRIBUTE_TYPE attribute)
{
    auto* attributable = dynamic_cast<Data::IAttributable*>(&target);
    Data::AttributeModifierContainer* attributes = attributable ? attributable->FindAttributes() : nullptr;
    switch (attribute) {
    case ATTRIBUTE_TYPE::ARMOR_RANGE: return ValueOf<Data::AttributeArmorEnergeticMax>(attributes);
    case ATTRIBUTE_TYPE::ARMOR_MELEE: return ValueOf<Data::AttributeArmorPhysicalMax>(attributes);
    }
    // Reached when a field held a number outside the enum, which the cast lets through.
    return 0.0f;
}

Brasswick::Engine::TaskStatus UnitTargetCompareAttribute::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    const auto& plan = targetAction->Value();
    Entities::INodeDestroyable* target = plan ? PlanParts::Target(*plan) : nullptr;
    if (!target) return TaskStatus::Failure;
    const float a = GetAttributeValue(*target, attributeA);
    const float b = GetAttributeValue(*target, attributeB);
    // Stays false for an operation outside the enum, so the node fails.
    bool holds = false;
    switch (operation) {
    case OPERATOR::INFERIOR: holds = a < b; break;
    case OPERATOR::SUPERIOR: holds = a > b; break;
    // Exact float equality; a target with neither attribute compares 0 with 0 and holds.
    case OPERATOR::EQUAL: holds = a == b; break;
    }
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
