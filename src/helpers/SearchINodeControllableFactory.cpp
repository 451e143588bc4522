/*
 * Turns questions about units into queries over their registry: a side, a relation to it and a
 * list of predicates go in, a new list comes out. Queries on the side itself go through Run, and
 * hostile ones through RunSideFilter. The commander lists pass through RunForPlayerSide and then
 * Forgewrights, which casts the units to their concrete type. GetEnemyOnGridNode and GetMeleeAggro
 * take the enemy list and compare footprints with it. No result is cached here, so each call
 * searches again.
 */
#include "helpers/SearchINodeControllableFactory.h"

#include "entities/Faction.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillContainer.h"
#include "entities/INodeControllable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeForgewright.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeControllable.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchSideQuery.h"
#include "helpers/SearchPlayerSide.h"

#include <algorithm>

namespace Cindral::Config {

namespace {

using Dungeon::Entities::Faction;
using Dungeon::Entities::NodeForgewright;
using Relation = Faction::RELATION_TYPE;
using Units = SearchINodeControllableFactory::Units;

// A null side ties the query to no side, which is how the lists over all units use it.
template <class... Predicates>
Units Run(const std::shared_ptr<Dungeon::Entities::Player>& side, Relation relation, Predicates... predicates)
{
    return RunSideQuery<SearchINodeControllable>(side, relation, predicates...);
}

// Gives the life test a signature on INodeControllable, so that its address can be passed as a
// predicate beside the others.
bool NotDead(Dungeon::Entities::INodeControllable* unit)
{
    return SearchAllConstraints::NotDead(unit);
}

std::vector<NodeForgewright*> Forgewrights(const Units& units)
{
    std::vector<NodeForgewright*> found;
    for (auto* unit : units) {
        if (auto* commander = dynamic_cast<NodeForgewright*>(unit)) found.push_back(commander);
    }
    return found;
}

// The player's side; without one nothing is searched.
template <class... Predicates> Units RunForPlayerSide(Predicates... predicates)
{
    // A missing side must stop here: passed on to Run as null, it would ask for the units of every
    // side instead of none.
    const auto side = SearchPlayerSide::Get();
    return side ? Run(side, Relation::SAME, predicates...) : Units{};
}

} // namespace

Units SearchINodeControllableFactory::GetAllActiveAlive()
{
    return Run(nullptr, Relation::SAME, &NotDead, &SearchINodeControllableConstraints::Active);
}

Units SearchINodeControllableFactory::GetAllActiveAlive(const std::shared_ptr<Player>& side)
{
    // With a null side this is the same call as the overload without a side, so it returns the
    // units of every side.
    return Run(side, Relation::SAME, &NotDead, &SearchINodeControllableConstraints::Active);
}

Units SearchINodeControllableFactory::GetAllAllyActiveAlive(const std::shared_ptr<Player>& side)
{
    // Allies here are the units of the given side itself: the relation used is SAME, so other
    // sides are left out, however friendly.
    return GetAllActiveAlive(side);
}

Units SearchINodeControllableFactory::GetAllEnemyActiveAlive(const std::shared_ptr<Player>& side)
{
    return RunSideFilter<SearchINodeControllable>(side, Relation::HOSTILE, &NotDead,
                                                  &SearchINodeControllableConstraints::Active);
}

Units SearchINodeControllableFactory::GetAllActive()
{
    return Run(nullptr, Relation::SAME, &SearchINodeControllableConstraints::Active);
}

std::vector<NodeForgewright*> SearchINodeControllableFactory::GetAllForgewrightsActiveAlive()
{
    return Forgewrights(RunForPlayerSide(&NotDead, &SearchINodeControllableConstraints::Active,
                                         &SearchINodeControllableConstraints::IsForgewright));
}

std::vector<NodeForgewright*> SearchINodeControllableFactory::GetAllForgewrights()
{
    return Forgewrights(RunForPlayerSide(&SearchINodeControllableConstraints::IsForgewright));
}

Units SearchINodeControllableFactory::GetAllAiCanPlay(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::SAME, &SearchINodeControllableConstraints::CanPlay,
               &SearchINodeControllableConstraints::AiActivated);
}

Dungeon::Entities::INodeControllable*
SearchINodeControllableFactory::GetEnemyOnGridNode(const Dungeon::Grids::GridNode* gridNode,
                                                   const std::shared_ptr<Player>& side)
{
    for (auto* unit : GetAllEnemyActiveAlive(side)) {
        const auto cells = unit->GetGridNodes();
        // A unit covering several cells is found through any of them, and the first match in
        // registry order ends the walk.
        if (std::find(cells.begin(), cells.end(), gridNode) != cells.end()) return unit;
    }
    return nullptr;
}

Units SearchINodeControllableFactory::GetMeleeAggro(Dungeon::Entities::INodeSkillable* source,
                                                  Dungeon::Grids::GridNode* origin)
{
    Units found;
    if (!source) return found;
    bool ranged = false;
    for (const auto& skill : source->GetSkills().GetEnabledSkills()) {
        const Dungeon::Data::SkillBehaviourType* types = skill ? skill->GetBehaviourType() : nullptr;
        // One enabled ranged skill is enough. A null skill, or one without a behaviour type, is
        // passed over.
        if (types && types->Is(Dungeon::Data::SkillBehaviourType::TYPE::ATTACK_RANGE)) ranged = true;
    }
    if (!ranged) return found;
    // The outline depends only on the source and the origin, so it is computed once for all
    // enemies.
    const auto outline = Dungeon::Entities::INodeExtension::GetOutlineGridNodes(source, true, origin);
    for (auto* unit : GetAllEnemyActiveAlive(source->GetPlayer())) {
        const auto cells = unit->GetGridNodes();
        // One shared cell counts as contact: with the outline {A, B, C} and an enemy on {C, D}, C
        // matches. The enemy is added once, even when more cells match.
        const bool touches = std::any_of(outline.begin(), outline.end(), [&cells](const Dungeon::Grids::GridNode* cell) {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        });
        if (touches) found.push_back(unit);
    }
    return found;
}

} // namespace Cindral::Config
