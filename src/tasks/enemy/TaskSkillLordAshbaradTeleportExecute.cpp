/*
 * Moves the lord between its base and the battlefield, on a count of uses kept in its record.
 * Execute yields the base task, raises the count, compares it with the definition's limit for the
 * side the lord is on, picks a destination and hands the move to LordBlinkTeleport. The helpers
 * find the grid, test the footprint at an appear point and detach the points from the lord. Side
 * and count are written after the blink has been yielded, so an exit before it leaves the raised
 * count for the next use.
 */
#include "tasks/enemy/TaskSkillLordAshbaradTeleportExecute.h"

#include "data/AttributeMovementRangeMax.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/enemy/LordBlinkTeleport.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

constexpr const char* kTermTeleport = "HUD/LordAshbaradTeleport";
constexpr float kCameraTolerance = 2.0f;
constexpr float kTextDuration = 2.0f;

// The grid of the lord's own cell comes first; a lord without a cell gets the manager's 1x1 grid,
// and without a manager the result is null, which leaves the caller with no candidates.
const Grids::Grid* GridOf(const Entities::INode& lord)
{
    if (Grids::GridNode* cell = lord.GetGridNode()) return cell->GetGrid();
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
}

// The lord may stand with its anchor on the point: its footprint there is allowed and every cell
// of it free, but for the cells it holds itself.
bool CanStandOn(Entities::NodeVexilLordAshbarad& lord, const Grids::Grid& grid, glm::vec3 point)
{
    Grids::GridNode* cell = grid.GetNode(point);
    if (!cell || !Config::SearchNodeConstraints::CanGoOnGridNode(&lord, cell)) return false;
    const std::vector<Grids::GridNode*> held = lord.GetGridNodes();
    for (Grids::GridNode* footprint : lord.GetGridNodes(cell)) {
        const bool own = std::find(held.begin(), held.end(), footprint) != held.end();
        // A null cell in the footprint refuses the point. An unwalkable cell passes when the lord
        // already holds it: of four cells, one held and three walkable are accepted.
        if (!footprint || (!footprint->Walkable() && !own)) return false;
    }
    return true;
}

// The lord's template carries its base and appear points below its own object, where they would
// follow it onto the battlefield: before the lord first moves they are left where the room has
// them, on the lord's parent.
void LeavePointsInTheRoom(Entities::NodeVexilLordAshbarad& lord)
{
    Brasswick::Engine::GameObject* object = lord.GetGameObject();
    if (!object) return;
    Brasswick::Engine::Transform& body = object->GetTransform();
    const auto leave = [&](Brasswick::Engine::Transform* point) {
        // Climbs from the point through its parents and reparents it when the lord's body is among
        // them. Once moved it hangs beside the body, so calling this again before a later blink
        // changes nothing.
        for (Brasswick::Engine::Transform* above = point ? point->Parent() : nullptr; above; above = above->Parent()) {
            if (above == &body) {
                point->SetParent(body.Parent(), true);
                return;
            }
        }
    };
    leave(lord.basePosition.Get());
    for (const auto& point : lord.appearPositions) leave(point.Get());
}

} // namespace

std::optional<glm::vec3> TaskSkillLordAshbaradTeleportExecute::selectBattlefieldTeleportPoint(Entities::NodeVexilLordAshbarad* lord)
{
    if (!lord) return std::nullopt;
    const Grids::Grid* grid = GridOf(*lord);
    std::vector<glm::vec3> candidates;
    for (const auto& point : lord->appearPositions) {
        const Brasswick::Engine::Transform* transform = point.Get();
        if (transform && grid && CanStandOn(*lord, *grid, transform->Position())) candidates.push_back(transform->Position());
    }
    if (candidates.empty()) return std::nullopt;

    const float range = lord->GetAttributes().GetValue<Data::AttributeMovementRangeMax>();
    const auto enemies = Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(lord);
    std::vector<glm::vec3> near;
    for (const glm::vec3& point : candidates) {
        const bool reached = std::any_of(enemies.begin(), enemies.end(), [&](Entities::INodeDestroyable* enemy) {
            // Straight-line distance, strictly below the range: with a range of 5, an enemy at 4.9
            // makes the point near and one at exactly 5 does not.
            return enemy && glm::distance(point, enemy->GetCenterPosition()) < range;
        });
        if (reached) near.push_back(point);
    }
    // Candidates cannot be empty here, so the draw has at least one point even when no enemy is
    // near any of them.
    return Brasswick::Utils::ListExtensions::GetRandom(near.empty() ? candidates : near);
}

Brasswick::Engine::Routine TaskSkillLordAshbaradTeleportExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!owner || typeid(*owner) != typeid(Entities::NodeVexilLordAshbarad)) co_return;
    auto* lord = dynamic_cast<Entities::NodeVexilLordAshbarad*>(owner);
    auto* record = dynamic_cast<Entities::NodeVexilLordAshbaradData*>(&lord->Record());
    if (!record) co_return;

    // Raised before the checks below, so a use that ends without a move still counts.
    record->teleportState += 1;
    const int uses = record->teleportState;
    const bool inField = record->IsInBattleField;
    AppendStep(AbilitySteps::CameraCentre(lord->GetCenterPosition(), kCameraTolerance));

    const auto* entity = dynamic_cast<const Entities::VexilLordAshbarad*>(lord->GetEntity());
    const auto& definition = entity ? entity->baseData : nullptr;
    if (!definition) {
        Brasswick::Engine::Log::Error("[TaskSkillLordAshbaradTeleportExecute] " + Config::NodeName::Of(lord) +
                                      " has no definition; it does not move");
        co_return;
    }
    // With a limit of 3, uses 1 and 2 stop here and use 3 goes on. A move that then finds no
    // destination leaves the count at 3, and the next use passes with 4.
    if (uses < (inField ? definition->turnsInSafety : definition->turnsInBattlefield)) co_return;

    std::optional<glm::vec3> target;
    if (inField) {
        const Brasswick::Engine::Transform* base = lord->basePosition.Get();
        if (!base) {
            Brasswick::Engine::Log::Error("[TaskSkillLordAshbaradTeleportExecute] " + Config::NodeName::Of(lord) +
                                          " has no basePosition; it stays on the battlefield");
            co_return;
        }
        target = base->Position();
    } else {
        target = selectBattlefieldTeleportPoint(lord);
        if (!target) {
            Brasswick::Engine::Log::Warning("[TaskSkillLordAshbaradTeleportExecute] " + Config::NodeName::Of(lord) +
                                            " has no free appear point to stand on; it stays at its base");
            co_return;
        }
    }

    // Has to come before the blink: a base point still below the lord would travel with it, and
    // the way back would lead to wherever the lord stands.
    LeavePointsInTheRoom(*lord);
    AppendStep(AbilitySteps::WhiteText(lord, kTextDuration, AbilitySteps::Term(kTermTeleport)));
    const glm::vec3 destination = *target;
    co_yield LordBlinkTeleport::Run(*this, lord, destination, true);
    // The record is fetched again after the yield instead of reusing the earlier pointer. The side
    // is set from the value read before the move, and the count restarts at 0 for the new side.
    if (auto* arrived = dynamic_cast<Entities::NodeVexilLordAshbaradData*>(&lord->Record())) {
        arrived->IsInBattleField = !inField;
        arrived->teleportState = 0;
    }
}

} // namespace Cindral::Dungeon::Enemy::Tasks
