/*
 * Works out where one unit can walk this turn and what it could target from there. The constructor
 * does everything in order: two floods from the unit's cell, their outlines, a target sweep for
 * each enabled skill over the flooded cells, and the conversion of the targeted cells to room
 * coordinates. Later stages build on earlier ones, so a unit without a cell ends with null floods
 * and no targets.
 */
#include "tasks/battle/TaskInteractViewAiEnemiesData.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The walking grid's cell at the battle room's position: the origin of the room's coordinates.
const Grids::GridNode* RoomOrigin()
{
    const Grids::GridManager* manager = BattleManager::gridManager;
    const Grids::Grid* grid = manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    const Exploration::Room* room = BattleManager::room;
    // A null origin leaves attackablePositions empty, while attackableNodes is still filled.
    if (!grid || !room || !room->GetTransform()) return nullptr;
    return grid->GetNode(room->GetTransform()->Position());
}

std::string AddressHash(const void* object)
{
    return std::to_string(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)));
}

} // namespace

TaskInteractViewAiEnemiesData::TaskInteractViewAiEnemiesData(Entities::INodeSkillable* nodeSkillable)
    : nodeSkillable(nodeSkillable)
{
    Grids::GridNode* own = nodeSkillable ? nodeSkillable->GetGridNode() : nullptr;
    bfsWalkableNodes = Flood();
    bfsWalkableNodesBeforeAtk = Flood();
    std::unordered_set<Grids::GridNode*> additional;
    // The unit's own cell is passed to the outlines as an additional cell, apart from the flooded
    // ones.
    if (own) additional.insert(own);
    const auto outline = [&](const Grids::BFSGridNode* flood) {
        std::unordered_set<Grids::GridNode*> cells;
        if (flood) cells.insert(flood->GetNodes().begin(), flood->GetNodes().end());
        return std::make_unique<Grids::GridBorderOutsideOutline>(&cells, &additional, 0.0f, false, nullptr);
    };
    outlineWalkableNodes = outline(bfsWalkableNodes.get());
    outlineWalkableNodesBeforeAtk = outline(bfsWalkableNodesBeforeAtk.get());

    if (!nodeSkillable || !bfsWalkableNodesBeforeAtk) return;
    // One search per skill from each cell of the area, looking at the cell itself; swept
    // together, so what does not depend on where the enemy stands is worked out once per skill.
    const auto& cells = bfsWalkableNodesBeforeAtk->GetNodes();
    std::vector<glm::vec3> lookAts;
    lookAts.reserve(cells.size());
    for (const Grids::GridNode* node : cells) lookAts.push_back(node->GetPosition());
    std::vector<Grids::TargetSearchBase::SweepOrigin> origins;
    origins.reserve(cells.size());
    // Each span points at one entry of lookAts, which is why that vector is filled completely
    // first: a reallocation after this would leave the spans dangling.
    for (std::size_t i = 0; i < cells.size(); ++i) origins.push_back({cells[i], std::span(&lookAts[i], 1)});
    std::vector<std::vector<Entities::INode*>> found;
    for (const std::shared_ptr<Data::ISkill>& skill : nodeSkillable->GetSkills().GetEnabledSkills()) {
        const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
        const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
        // Skills without a targeting rule add no cells.
        if (!rule) continue;
        Grids::TargetDestroyableSearch search(nodeSkillable, rule);
        // The same attackableNodes set is handed to each sweep, so it gathers the results of all
        // skills.
        search.Sweep(origins, found, &attackableNodes);
    }
    if (const Grids::GridNode* origin = RoomOrigin()) {
        for (const Grids::GridNode* node : attackableNodes) {
            // Offsets from the room's cell: origin (10, 0, 5) and cell (12, 0, 4) give (2, 0, -1).
            attackablePositions.insert(glm::vec3(static_cast<float>(node->x - origin->x), static_cast<float>(node->y - origin->y),
                                                 static_cast<float>(node->z - origin->z)));
        }
    }
}

std::unique_ptr<Grids::BFSGridNode> TaskInteractViewAiEnemiesData::Flood() const
{
    Grids::GridNode* root = nodeSkillable ? nodeSkillable->GetGridNode() : nullptr;
    if (!root || !root->GetGrid()) return nullptr;
    const std::shared_ptr<Data::ISkill> move = nodeSkillable->GetSkills().GetSkillMove();
    auto flood = std::make_unique<Grids::BFSGridNode>(root, nodeSkillable->GetSize(), true);
    // The range equals the uses the move skill has left: 3 left give a range of 3; with none left,
    // or no move skill, it is 0.
    flood->range = move ? move->GetRemainingUseInTurn() : 0;
    // Range and constraint have to be set before Calculate, which runs the flood with them.
    flood->AddConstraint(&Grids::BFSGridNodeUtils::ConstraintWalkable);
    flood->Calculate();
    return flood;
}

std::string TaskInteractViewAiEnemiesData::HashCode() const
{
    return AddressHash(this);
}

} // namespace Cindral::Dungeon::Battle::Tasks
