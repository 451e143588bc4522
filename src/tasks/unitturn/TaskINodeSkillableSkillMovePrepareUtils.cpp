/*
 * Prices moves in tactical points, resolves a pointed cell to one the unit may stand on, and
 * gathers threatened cells, reachable enemies and cover, through functions that keep no state
 * between calls. Cost queries narrow from path to destination to base price, and
 * GetExtraMovementCost is the one source of nonzero prices. Turret and reach queries run a
 * TargetDestroyableSearch on a skill's default targeting info, while the sniper query reads an
 * existing trigger area. Cover sides are found one raycast at a time as the iterator advances.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepareUtils.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "framework/rendering/Engine3DLayer.h"
#include "grid/BFSGridNode.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <glm/geometric.hpp>

#include <array>
#include <limits>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Utils = TaskINodeSkillableSkillMovePrepareUtils;
using TAG = Data::SkillBehaviourTag::TAG;

// Reads the range attribute under the skill's constraints, or with a null constraint pointer when
// there is no skill. A null unit gives 0, so with no skill data either, the base price sees 0
// units left and charges an extra use.
float MoveRangeOf(Entities::INodeSkillable* unit, Data::ISkill* skill)
{
    if (!unit) return 0.0f;
    return unit->GetAttributes().GetValue<Data::AttributeMovementRangeMax>(skill ? &skill->GetConstraints() : nullptr);
}

const Data::SkillData* DataOf(const Data::ISkill* skill) { return skill ? skill->GetData() : nullptr; }

// The cells the search of the skill's default targeting covers from the source, aimed at
// `lookAt` when given; none without a targeting rule.
std::optional<Utils::Cells> SearchedCells(Entities::INodeSkillable* source, Data::ISkill* skill,
                                          const std::optional<glm::vec3>& lookAt)
{
    // A missing skill, targeting behaviour or default info all end as a null rule, so one test
    // covers the three cases.
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) return std::nullopt;
    Grids::TargetDestroyableSearch search(source, rule);
    // The look-at has to be set before SearchTarget runs, since the cells are read straight after
    // it.
    if (lookAt) search.SetLookAt(*lookAt);
    search.SearchTarget(true);
    return search.GetNodes();
}

// The turret's skill of that tag searched without a look-at; no cells when it has none.
Utils::Cells TaggedSkillCells(Entities::INodeSkillable* turret, TAG tag)
{
    // Holding the shared pointer here keeps the skill alive while the search works with the raw
    // pointer.
    const std::shared_ptr<Data::ISkill> skill = turret->GetSkills().Get(tag);
    return SearchedCells(turret, skill.get(), std::nullopt).value_or(Utils::Cells{});
}

} // namespace

// Follows the save state down to its settings and falls back as soon as one link is null, so
// prices can be asked for before a campaign is loaded.
int Utils::GetExtraMovementCost(int extraMovesDone)
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    Saves::SaveDataStarholdSettings* settings =
        state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
    if (settings) return settings->GetExtraMovementCost(extraMovesDone);
    // Default-built settings answer through the same method, so no separate fallback price table
    // has to be kept in step.
    Saves::SaveDataStarholdSettings defaults;
    return defaults.GetExtraMovementCost(extraMovesDone);
}

int Utils::GetBaseTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill)
{
    const Data::SkillData* data = DataOf(skill);
    // Without skill data the unit counts as fresh: no distance walked and no extra use taken.
    const float used = data ? data->nbUse : 0.0f;
    const int extraUses = data ? data->nbUseInTurn : 0;
    const float remaining = MoveRangeOf(unit, skill) - used;
    // One whole unit must be left for a free step. With a range of 6, having walked 5 leaves
    // exactly 1 and costs 0, while 5.5 leaves 0.5 and costs the extra use.
    return remaining >= 1.0f ? 0 : GetExtraMovementCost(extraUses);
}

int Utils::GetTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill, GridNode* destination,
                                float firstMoveRange, float moveRange, const Grids::BFSGridNode* firstFlood,
                                float pathDistance)
{
    int price = GetBaseTacticalPointCost(unit, skill);
    // Without a first-use range the code below would count the whole path as extra stretches, so
    // the base price is returned instead.
    if (!destination || firstMoveRange <= 0.0f) return price;
    const Data::SkillData* data = DataOf(skill);
    const int extraUses = data ? data->nbUseInTurn : 0;
    // No flood at all is treated like a cell the flood does not know: the path distance then
    // decides the price.
    const auto record = firstFlood ? firstFlood->GetNodeData(destination) : nullptr;
    if (!record) {
        // A range of 0 or less would never use the distance up: no stretch is counted then.
        if (moveRange <= 0.0f) return price;
        // With a first range of 4, a move range of 6 and a path of 11, 7 is left and the loop runs
        // twice, at 7 and at 1. A path of 4 or less adds nothing.
        float left = pathDistance - firstMoveRange;
        // The first stretch is priced at index extraUses, the second at extraUses + 1, and so on.
        // The strict comparison means a distance that ends exactly on a stretch does not open
        // another one.
        for (int count = 0; left > 0.0f; ++count, left -= moveRange) price += GetExtraMovementCost(count + extraUses);
        return price;
    }
    // A record whose node is the destination itself means the unit can stand there within the
    // first use, so nothing is added.
    if (record->node == destination) return price;
    return price + GetExtraMovementCost(extraUses);
}

int Utils::GetTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill, const Grids::GridPath* path,
                                float firstMoveRange, float moveRange, const Grids::BFSGridNode* firstFlood,
                                float pathDistance)
{
    if (!path) return GetBaseTacticalPointCost(unit, skill);
    // A null last cell is tolerated, because the cell overload answers it with the base price.
    return GetTacticalPointCost(unit, skill, path->GetLast(), firstMoveRange, moveRange, firstFlood, pathDistance);
}

// Returns the cell itself rather than a flag, so callers can use the result both as test and as
// value. The null checks come first because the later ones dereference the unit.
Grids::GridNode* Utils::CheckGridNode(Entities::INodeSkillable* unit, GridNode* cell)
{
    if (!cell || !unit || cell == unit->GetGridNode()) return nullptr;
    return Config::SearchNodeConstraints::CanGoOnGridNode(unit, cell) ? cell : nullptr;
}

Grids::GridNode* Utils::GridNodeWalkable(Entities::INodeSkillable* unit, GridNode* cell,
                                         const Grids::BFSGridNode* firstFlood)
{
    // The pointed cell must pass on its own, even when another cell will be returned: pointing at
    // a forbidden cell gives null, not the nearest reachable one. This also guarantees a non-null
    // unit below.
    if (!CheckGridNode(unit, cell)) return nullptr;
    if (unit->CanUseTacticalPoint()) return cell;
    GridNode* chosen = nullptr;
    if (const auto record = firstFlood ? firstFlood->GetNodeData(cell) : nullptr) {
        // For a footprint cell this is a different cell from the pointed one, which is why the
        // result is checked again at the end.
        chosen = record->node;
    } else if (firstFlood) {
        // Starting at infinity lets the first reached cell win. An empty flood leaves the choice
        // null, which the final check turns into no destination.
        float best = std::numeric_limits<float>::infinity();
        const glm::vec3 from = cell->Position();
        for (GridNode* reached : firstFlood->GetNodes()) {
            const float distance = glm::distance(from, reached->Position());
            // On equal distances the cell met first in the flood's own order is kept.
            if (distance < best) {
                best = distance;
                chosen = reached;
            }
        }
    }
    // The chosen cell may be the unit's own, for example when that is the nearest reached one, and
    // is then refused here.
    return CheckGridNode(unit, chosen);
}

// No value means the enemy is not a threat of this kind. A value with an empty set means it is one
// but covers no cells, so callers must tell the two apart.
std::optional<std::pair<Entities::INode*, Utils::Cells>> Utils::CheckTurretData(Entities::INodeDestroyable* enemy)
{
    if (!enemy || !Entities::INodeExtensions::IsWarningNode(enemy) || Config::SearchAllConstraints::Dead(enemy)) {
        return std::nullopt;
    }
    auto* turret = dynamic_cast<Entities::INodeSkillable*>(enemy);
    if (!turret) return std::nullopt;
    // The type tests run in order, and the first match decides which skill is searched.
    if (dynamic_cast<Entities::NodeVexilTurret*>(enemy)) {
        return std::pair<Entities::INode*, Cells>{enemy, TaggedSkillCells(turret, TAG::NERROW_SHREDDER)};
    }
    if (auto* cross = dynamic_cast<Entities::NodeVexilTurretCross*>(enemy)) {
        const auto sides = cross->GetNodeVexilTurretCrossData();
        // A cross turret without side data is still reported, with no cells.
        return std::pair<Entities::INode*, Cells>{enemy, sides ? GetTurretCrossSidesNodes(turret, *sides) : Cells{}};
    }
    if (dynamic_cast<Entities::NodeVexilOrrivaxFireballStatic*>(enemy)) {
        return std::pair<Entities::INode*, Cells>{enemy, TaggedSkillCells(turret, TAG::ORRIVAX_FIREBALL_STATIC_AREA)};
    }
    return std::nullopt;
}

// Searches each active side separately and merges the results. An inactive side, or one whose
// search gives nothing, does not stop the others.
Utils::Cells Utils::GetTurretCrossSidesNodes(Entities::INodeSkillable* turret, const Entities::NodeVexilTurretCrossData& sides)
{
    // Ties a side's active flag to its skill tag and aiming direction, so the three cannot drift
    // apart in the loop.
    struct Side {
        bool active;
        TAG tag;
        glm::vec3 towards;
    };
    // Directions lie in the horizontal plane: right and left are plus and minus x, top and bottom
    // plus and minus z.
    const std::array<Side, 4> order{{
        {sides.rightIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT, {1.0f, 0.0f, 0.0f}},
        {sides.bottomIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_BOTTOM, {0.0f, 0.0f, -1.0f}},
        {sides.leftIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT, {-1.0f, 0.0f, 0.0f}},
        {sides.topIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_TOP, {0.0f, 0.0f, 1.0f}},
    }};
    Cells cells;
    for (const Side& side : order) {
        if (!side.active) continue;
        // Inserting into a set means a cell covered by two sides is kept once.
        if (auto found = GetTurretCrossTargetNodes(turret, side.tag, side.towards)) cells.insert(found->begin(), found->end());
    }
    return cells;
}

std::optional<Utils::Cells> Utils::GetTurretCrossTargetNodes(Entities::INodeSkillable* turret, TAG tag,
                                                             const glm::vec3& offset)
{
    if (!turret) return std::nullopt;
    const std::shared_ptr<Data::ISkill> skill = turret->GetSkills().Get(tag);
    if (!skill) return std::nullopt;
    GridNode* cell = turret->GetGridNode();
    // A turret that stands on no cell aims from its own position instead.
    const glm::vec3 from = cell ? cell->Position() : turret->GetPosition();
    // The look-at is an absolute point, not a direction: from a cell at (3, 0, 5), the offset (1,
    // 0, 0) aims at (4, 0, 5).
    return SearchedCells(turret, skill.get(), from + offset);
}

std::optional<std::pair<Entities::NodeVexilSorveth*, Utils::Cells>> Utils::CheckSorvethData(Entities::INodeDestroyable* enemy)
{
    auto* sniper = dynamic_cast<Entities::NodeVexilSorveth*>(enemy);
    if (!sniper) return std::nullopt;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper->Data());
    // A sniper not in overwatch threatens nothing here and gives no value.
    if (!data || !data->overwatch) return std::nullopt;
    Cells cells;
    // An overwatch without an area still reports the sniper, with an empty set.
    if (Entities::IAreaTrigger* area = sniper->GetOverwatchArea()) {
        for (GridNode* cell : area->GetGridNodes()) cells.insert(cell);
    }
    return std::pair<Entities::NodeVexilSorveth*, Cells>{sniper, std::move(cells)};
}

// Runs one search for each pair of enemy and usable skill, so the cost grows with the product of
// both lists.
std::vector<Utils::TargetSkillables> Utils::GetTargetSkillables(Entities::INodeSkillable* unit,
                                                                const std::vector<Data::ISkill*>& skills, GridNode* origin)
{
    std::vector<TargetSkillables> result;
    if (!unit) return result;
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(unit->GetPlayer())) {
        if (!Config::SearchINodeDestroyableConstraints::Active(enemy)) continue;
        // The record is added before any skill is tried, so an enemy that no skill reaches stays
        // in the result with an empty list. The reference stays valid because nothing else is
        // appended until the next enemy.
        TargetSkillables& record = result.emplace_back(enemy);
        for (Data::ISkill* skill : skills) {
            const Data::ISkillInfo* info = skill ? skill->GetInfo() : nullptr;
            if (!info || info->CanExecute(true) != Data::ActionErrorConfig::ERROR::NONE) continue;
            const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
            const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
            if (!rule) continue;
            // A new search for each pair keeps the look-at and target of one from carrying over to
            // the next.
            Grids::TargetDestroyableSearch search(unit, rule);
            if (origin) search.SetOrigin(origin);
            search.SetLookAt(enemy->GetCenterPosition());
            search.SetOnlyTarget(enemy);
            search.SearchTarget(false);
            // The search is limited to this enemy, so any target found means the skill reaches it.
            if (!search.GetTargets().empty()) record.AddSkill(skill);
        }
    }
    return result;
}

namespace {

// Pairs a world direction to cast along with the grid side reported when that cast hits.
struct CoverRay {
    glm::vec3 direction;
    const Grids::IGridNodeDirection* side;
};

// The iterator's side number indexes this table, so its length must stay equal to the 4 that marks
// the end. It is built once, on first use.
const std::array<CoverRay, 4>& CoverRays()
{
    static const std::array<CoverRay, 4> rays{{
        {{1.0f, 0.0f, 0.0f}, &Grids::GridConfigSquare::right},
        {{-1.0f, 0.0f, 0.0f}, &Grids::GridConfigSquare::left},
        {{0.0f, 0.0f, 1.0f}, &Grids::GridConfigSquare::top},
        {{0.0f, 0.0f, -1.0f}, &Grids::GridConfigSquare::bottom},
    }};
    return rays;
}

} // namespace

// Valid only while side is 0 to 3; an end iterator holds 4, which lies outside the table.
Utils::CoverNodes::iterator::value_type Utils::CoverNodes::iterator::operator*() const
{
    return CoverRays()[static_cast<std::size_t>(side)].side;
}

// Stops on the current side if it is covered, else moves on to the next covered one. That is why
// the increment steps the side before calling it.
void Utils::CoverNodes::iterator::Seek()
{
    if (!cell) {
        // A null cell becomes the end at once, so enumerating its cover yields nothing.
        side = 4;
        return;
    }
    const int mask = Brasswick::Rendering::Engine3DLayer::GetLayersMaskSuperiorOrEqual(
        Brasswick::Rendering::EngineConfig::ENVIRONMENT::Obstacle2);
    const glm::vec3 from = cell->Position() + glm::vec3(0.0f, 1.1f, 0.0f);
    // With cover on the left and bottom, begin stops at 1, the next increment misses at 2 and
    // stops at 3, and the one after reaches 4, which equals end because only the side is compared.
    for (; side < 4; ++side) {
        Brasswick::Engine::RaycastHit hit;
        const Brasswick::Engine::Ray ray{from, CoverRays()[static_cast<std::size_t>(side)].direction};
        if (Brasswick::Engine::Physics::Raycast(ray, hit, 1.0f, mask)) return;
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
