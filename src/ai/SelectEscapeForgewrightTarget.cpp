/*
 * Picks a move away from enemy commanders once one is near. ChooseTarget collects the commanders
 * and measures the unit's distance to the nearest of them. Only when that is within range does it
 * score the destinations, using the same distance function for both steps.
 */
#include "ai/SelectEscapeForgewrightTarget.h"

#include "ai/PlanParts.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeForgewright.h"
#include "grid/TargetAction.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <glm/geometric.hpp>

#include <limits>
#include <typeinfo>

namespace Cindral::Dungeon::AI {

void SelectEscapeForgewrightTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    SelectTarget::LoadFields(fields);
    maxRange = fields.Fields().GetInt("maxRange", 5);
}

float SelectEscapeForgewrightTarget::GetMinDistanceToForgewright(
    const glm::vec3& point, const std::vector<Entities::INodeControllable*>& commanders)
{
    // An empty list returns this start value, which exceeds any int range, so ChooseTarget then
    // stops at its range check.
    float nearest = std::numeric_limits<float>::max();
    for (const Entities::INodeControllable* commander : commanders) {
        const float distance = glm::distance(point, commander->GetPosition());
        if (distance < nearest) nearest = distance;
    }
    return nearest;
}

void SelectEscapeForgewrightTarget::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    std::vector<Entities::INodeControllable*> commanders;
    for (Entities::INodeControllable* enemy : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(unit->GetPlayer())) {
        // The commander class itself; kinds built on it do not count.
        if (enemy && typeid(*enemy) == typeid(Entities::NodeForgewright)) commanders.push_back(enemy);
    }
    // The limit itself counts as near: with maxRange 5, a commander at 5.0 triggers the flight and
    // one at 5.1 does not.
    if (GetMinDistanceToForgewright(unit->GetCenterPosition(), commanders) > static_cast<float>(maxRange)) return;
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto position = PlanParts::DestinationPosition(plan);
            if (!position) return std::nullopt;
            // Only the nearest commander matters: a cell 3 and 9 away from two of them scores 3
            // and loses to one 4 away from both.
            return GetMinDistanceToForgewright(*position, commanders);
        },
        0.0, Better::Larger, Ties::FirstWins);
}

} // namespace Cindral::Dungeon::AI
