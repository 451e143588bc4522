// The contact and path queries of the unit factory and the unit and skill-owner predicates:
// who holds a unit in melee, who strikes it along a path, what a commander collects on its way,
// where reinforcements may stand and who forces a unit's attack.

#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"

#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeUtils.h"
#include "grid/AreaRangeCircle.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchCast.h"
#include "helpers/SearchINodeControllable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchPlayerSide.h"
#include "helpers/SearchSideQuery.h"

#include <algorithm>

namespace Cindral::Config {

namespace {

using namespace Dungeon::Entities;
using Dungeon::Grids::GridNode;
using Units = SearchINodeControllableFactory::Units;

// Compares addresses in a linear scan. A null value would match a null element, so callers check
// their cells before asking.
template <class C, class V> bool Contains(const C& cells, const V* value)
{
    return std::find(cells.begin(), cells.end(), value) != cells.end();
}

// NotDead and Armed give the shared predicates the exact unit signature, so their addresses can be
// handed to the side query below.
bool NotDead(INodeControllable* unit) { return SearchAllConstraints::NotDead(unit); }
bool Armed(INodeControllable* unit) { return SearchINodeSkillableConstraints::CanAttack(unit); }

// The unit's enabled skills that strike a foe leaving its reach, in order.
std::vector<std::shared_ptr<Dungeon::Data::ISkill>> OpportunitySkills(INodeSkillable* unit)
{
    std::vector<std::shared_ptr<Dungeon::Data::ISkill>> found;
    for (const auto& skill : unit->GetSkills().GetEnabledSkills()) {
        if (skill && skill->Get<Dungeon::Data::SkillBehaviourOpportunityAttack>()) found.push_back(skill);
    }
    return found;
}

// An entity that cannot carry buffs counts as visible.
bool Stealthed(INodeDestroyable* entity)
{
    auto* buffable = SearchCast<INodeBuffable>(entity);
    return buffable && buffable->GetBuffs().Has<Dungeon::Data::BuffStealth>();
}

// Adds the entry to the list of `cell`, making the list on the first entry of that cell.
template <class T> void AddAt(SearchINodeControllableFactory::ByCell<T>& map, GridNode* cell, T* entry)
{
    // The map is a sequence of pairs searched linearly, so cells stay in the order they were first
    // added. Adding A, B, then A again leaves two pairs, with both A entries in the first.
    auto slot = std::find_if(map.begin(), map.end(), [cell](const auto& pair) { return pair.first == cell; });
    if (slot == map.end()) {
        map.emplace_back(cell, std::vector<T*>{});
        // Appending may move the storage, so the iterator is taken afresh instead of reusing the
        // one from the search.
        slot = std::prev(map.end());
    }
    slot->second.push_back(entry);
}

bool IsCommander(INodeControllable* unit) { return INodeExtensions::IsForgewright(unit); }

} // namespace

// Starts from the living, active, armed units hostile to the target's side, then tests their
// opportunity skills. Position plays no part here; the callers below decide who is in reach.
Units SearchINodeControllableFactory::GetAllEnemyCanOpportunity(INodeControllable* targeted)
{
    Units found;
    if (!targeted) return found;
    const Units enemies = RunSideQuery<SearchINodeControllable>(
        targeted->GetPlayer(), Dungeon::Entities::Faction::RELATION_TYPE::HOSTILE, &NotDead,
        &SearchINodeControllableConstraints::Active, &Armed);
    for (auto* enemy : enemies) {
        for (const auto& skill : OpportunitySkills(enemy)) {
            const Dungeon::Data::SkillData* data = skill->GetData();
            // A skill counts only while this flag is clear. The enemy is added once per such
            // skill, so one with two of them appears twice in the result.
            if (data && !data->hasOpportunityAttack) found.push_back(enemy);
        }
    }
    return found;
}

// Narrows the candidates to those that can really hit: each opportunity skill runs its own target
// search from the enemy, and the search is kept when the unit is among its targets. The caller
// gets the finished searches, not just the enemies.
std::vector<std::shared_ptr<Dungeon::Grids::TargetDestroyableSearch>>
SearchINodeControllableFactory::GetAllEnemyCanOpportunityCanTarget(INodeControllable* targeted)
{
    std::vector<std::shared_ptr<Dungeon::Grids::TargetDestroyableSearch>> found;
    for (auto* enemy : GetAllEnemyCanOpportunity(targeted)) {
        for (const auto& skill : OpportunitySkills(enemy)) {
            const auto target = skill->Get<Dungeon::Data::SkillBehaviourTarget>();
            std::shared_ptr<Dungeon::Data::SkillBehaviourTargetInfo> rule = target ? target->GetDefaultInfo() : nullptr;
            // Without a target behaviour and its default info there is no rule to search by, so
            // the skill cannot contribute.
            if (!rule) continue;
            auto search = std::make_shared<Dungeon::Grids::TargetDestroyableSearch>(enemy, rule);
            search->SearchTarget(false);
            const auto& targets = search->GetTargets();
            // A unit that is not destroyable leaves this null, and the test below then rejects
            // every search.
            auto* wanted = dynamic_cast<INodeDestroyable*>(targeted);
            const bool hits = std::any_of(targets.begin(), targets.end(), [wanted](const auto& info) {
                return wanted && info && info->GetTarget() == wanted;
            });
            if (hits) found.push_back(search);
        }
    }
    return found;
}

// Walks the path from its start and lists each attacker under the first cell where the moving unit
// touches that attacker's outline. Cells without an attacker get no entry, and the result follows
// path order.
SearchINodeControllableFactory::ByCell<INodeControllable>
SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(INodeControllable* source,
                                                                     const Dungeon::Grids::GridPath* path)
{
    ByCell<INodeControllable> found;
    auto* destroyable = SearchCast<INodeDestroyable>(source);
    if (!destroyable || !path || !SearchINodeDestroyableConstraints::CanReceiveOpportunityAttack(destroyable))
        return found;
    // Nothing changes while the path is walked, so the attackers and their outlines are read once.
    const Units enemies = GetAllEnemyCanOpportunity(source);
    std::vector<std::vector<GridNode*>> outlines;
    outlines.reserve(enemies.size());
    // Outline k belongs to enemy k, so the two lists must keep the same order and length for the
    // walk below.
    for (auto* enemy : enemies) outlines.push_back(INodeExtension::GetOutlineGridNodes(enemy, true, nullptr));
    std::vector<INodeControllable*> placed;
    const auto& cells = path->GetPath();
    // The last cell is left out because the unit stops there and does not leave it. A path of four
    // cells checks indices 0 to 2, and a path of one checks none. Writing i + 1 on the left also
    // keeps an empty path from wrapping the unsigned size around.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        GridNode* cell = cells[i];
        if (!cell) continue;
        // These are the cells the unit would cover if it stood on this path cell, so a large unit
        // can be met by a cell beside the path.
        const auto footprint = source->GetGridNodes(cell);
        for (std::size_t k = 0; k < enemies.size(); ++k) {
            INodeControllable* enemy = enemies[k];
            // An enemy is placed once for the whole path. This also drops the repeats that
            // GetAllEnemyCanOpportunity gives for an enemy with several skills.
            if (Contains(placed, enemy)) continue;
            const auto& outline = outlines[k];
            const bool meets = std::any_of(outline.begin(), outline.end(),
                                           [&footprint](const GridNode* c) { return Contains(footprint, c); });
            if (!meets) continue;
            AddAt(found, cell, enemy);
            placed.push_back(enemy);
        }
    }
    return found;
}

// Lists what a commander would pick up along a path, each collectable under the first cell that
// lies in its outline. Unlike the attack walk, it includes the last cell, since stopping there
// still collects, and it tests the path cell alone instead of the unit's footprint. Any other unit
// gets an empty result.
SearchINodeControllableFactory::ByCell<INodeTacticalPointCollectable>
SearchINodeControllableFactory::GetGridNodesWithCollectables(INodeControllable* source,
                                                             const Dungeon::Grids::GridPath* path)
{
    ByCell<INodeTacticalPointCollectable> found;
    if (!source || !path || !IsCommander(source)) return found;
    const auto collectables = SearchINodeTacticalPointCollectableFactory::GetAllCollectable();
    std::vector<std::vector<GridNode*>> outlines;
    outlines.reserve(collectables.size());
    for (auto* collectable : collectables)
        outlines.push_back(INodeExtension::GetOutlineGridNodes(collectable, true, nullptr));
    std::vector<INodeTacticalPointCollectable*> placed;
    for (GridNode* cell : path->GetPath()) {
        if (!cell) continue;
        for (std::size_t k = 0; k < collectables.size(); ++k) {
            // If an outline holds the path cells at indices 2 and 3, the collectable is listed at
            // 2 and skipped at 3.
            if (Contains(placed, collectables[k]) || !Contains(outlines[k], cell)) continue;
            AddAt(found, cell, collectables[k]);
            placed.push_back(collectables[k]);
        }
    }
    return found;
}

// Applies the path query's contact rule to the one cell the commander stands on now, so both agree
// on what is within reach. A commander without a cell collects nothing.
SearchINodeControllableFactory::Collectables SearchINodeControllableFactory::GetNodeCollectables(INodeControllable* source)
{
    Collectables found;
    if (!source || !IsCommander(source)) return found;
    GridNode* cell = source->GetGridNode();
    if (!cell) return found;
    for (auto* collectable : SearchINodeTacticalPointCollectableFactory::GetAllCollectable()) {
        if (Contains(INodeExtension::GetOutlineGridNodes(collectable, true, nullptr), cell)) found.push_back(collectable);
    }
    return found;
}

// Floods outward from each living, active commander and merges the cells reached. Without such a
// commander the set is empty.
std::unordered_set<GridNode*> SearchINodeControllableFactory::GetReinforcementNodesAroundForgewrights()
{
    std::unordered_set<GridNode*> found;
    const auto commanders = GetAllForgewrightsActiveAlive();
    if (commanders.empty()) return found;
    std::unordered_set<GridNode*> occupied;
    // Occupied cells are gathered once from whole footprints, since every flood below uses the
    // same set.
    for (auto* unit : GetAllActiveAlive(SearchPlayerSide::Get())) {
        for (GridNode* cell : unit->GetGridNodes()) {
            if (cell) occupied.insert(cell);
        }
    }
    for (auto* commander : commanders) {
        GridNode* start = commander->GetGridNode();
        // No battle grid (or a commander off it): nothing to flood.
        if (!start || !start->GetGrid()) continue;
        Dungeon::Grids::BFSGridNode flood(start, 1, true);
        // The occupied cells, the distance and the walkable constraint must all be set before
        // Calculate, which runs the flood whose nodes are read afterwards.
        flood.superNodes = occupied;
        flood.distance = 4.0f;
        flood.AddConstraint(&Dungeon::Grids::BFSGridNodeUtils::ConstraintWalkable);
        flood.Calculate();
        // Commanders close together reach some of the same cells; the set keeps each one once.
        found.insert(flood.GetNodes().begin(), flood.GetNodes().end());
    }
    return found;
}

// Tests whole footprints, so a cell under any part of a large unit counts as held. Dead or
// inactive units do not hold a cell.
bool SearchINodeControllableConstraints::HasINodeControllable(const GridNode* cell)
{
    if (!cell) return false;
    for (auto* unit : SearchINodeControllableFactory::GetAllActiveAlive()) {
        if (Contains(unit->GetGridNodes(), cell)) return true;
    }
    return false;
}

// Finds whom the unit is forced to attack, in two stages: a target named by a buff on the unit
// itself comes first, then any enemy whose taunt area reaches it. Null means that nothing forces
// its choice.
INodeDestroyable* SearchINodeSkillableConstraints::GetAggroTarget(INodeSkillable* unit)
{
    if (!unit) return nullptr;
    const auto enemies = SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(unit->GetPlayer());
    if (auto* buffable = SearchCast<INodeBuffable>(unit)) {
        const auto forced = buffable->GetBuffs().Get<Dungeon::Data::BuffAggroTarget>();
        INodeDestroyable* target = forced ? forced->Target() : nullptr;
        // The named target must still be a living, active enemy and not stealthed. If it fails,
        // the search goes on to the area taunts instead of ending without a target.
        if (target && Contains(enemies, target) && !Stealthed(target)) return target;
    }
    const auto footprint = unit->GetGridNodes();
    for (auto* enemy : enemies) {
        auto* buffable = SearchCast<INodeBuffable>(enemy);
        if (!buffable) continue;
        // Few enemies taunt: the taunt is looked for before the stealth.
        const auto taunt = buffable->GetBuffs().Get<Dungeon::Data::BuffAggro>();
        const auto* area = taunt ? taunt->GetArea().get() : nullptr;
        // Stealth cancels an enemy's own taunt, just as it cancels a named target above.
        if (!area || buffable->GetBuffs().Has<Dungeon::Data::BuffStealth>()) continue;
        for (GridNode* cell : footprint) {
            // The area is placed at the taunting enemy's centre, and one covered cell of the
            // unit's footprint is enough. When several taunts overlap, the first enemy in list
            // order wins, not the nearest.
            if (cell && area->InArea(enemy->GetCenterPosition(), glm::vec3(0.0f), cell->Position())) return enemy;
        }
    }
    return nullptr;
}

} // namespace Cindral::Config
