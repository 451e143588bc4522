/*
 * Answers questions about the registered destroyables by running one list query and then filtering
 * or reducing its result. Most list getters hand a side, a relation and a row of predicates to a
 * side query, with a null side where no side is meant. The lord lookups, the fireball counts and
 * HasVexilLord start from GetAllActiveAlive with no side, while GetNodeOrrivax starts from GetAll
 * and so applies no test of life or activity. The pointers returned are the registry's entries,
 * not copies of the entities.
 */
#include "helpers/SearchINodeDestroyableFactory.h"

#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchSideQuery.h"

#include <algorithm>
#include <typeinfo>

namespace Cindral::Config {

namespace {

using Dungeon::Entities::INodeDestroyable;
using Relation = Dungeon::Entities::Faction::RELATION_TYPE;
using Destroyables = SearchINodeDestroyableFactory::Destroyables;
using Constraints = SearchINodeDestroyableConstraints;

template <class... Predicates>
Destroyables Run(const std::shared_ptr<Dungeon::Entities::Player>& side, Relation relation, Predicates... predicates)
{
    return RunSideQuery<SearchINodeDestroyable>(side, relation, predicates...);
}

// The entry is a destroyable already: no cast to find its life.
bool AllNotDead(INodeDestroyable* entity)
{
    return Constraints::NotDead(entity);
}

// Gives the shared Active test a plain function taking INodeDestroyable*, so its address can stand
// beside the other predicates in Run.
bool AllActive(INodeDestroyable* entity)
{
    return SearchAllConstraints::Active(entity);
}

// Exactly of class T (a subclass does not count).
template <class T> bool IsExactly(INodeDestroyable* entity)
{
    // typeid of a dereferenced pointer reads the object's run-time class and throws
    // std::bad_typeid for null, so the entries must not be null.
    return typeid(*entity) == typeid(T);
}

// The first entry of the list exactly of class T, or null.
template <class T> T* FirstOf(const Destroyables& entries)
{
    const auto found = std::find_if(entries.begin(), entries.end(), &IsExactly<T>);
    // The result is the entry itself, not a pointer into the list, so it outlives a temporary list
    // passed in.
    return found == entries.end() ? nullptr : dynamic_cast<T*>(*found);
}

// Counts by the same exact match: of two entries of class T and one of a class derived from it, 2
// are counted.
template <class T> int CountOf(const Destroyables& entries)
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), &IsExactly<T>));
}

} // namespace

Destroyables SearchINodeDestroyableFactory::GetAll()
{
    return Search::INodeDestroyables.GetAll().ToList();
}

Destroyables SearchINodeDestroyableFactory::GetAllActive()
{
    return Run(nullptr, Relation::SAME, &Constraints::Active, &AllActive);
}

Destroyables SearchINodeDestroyableFactory::GetAllActiveAlive()
{
    return Run(nullptr, Relation::SAME, &Constraints::NotDead, &Constraints::Active, &AllActive);
}

// This overload asks AllActive but not Constraints::Active, so it can list an entity that the
// overload with no side leaves out.
Destroyables SearchINodeDestroyableFactory::GetAllActiveAlive(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::SAME, &AllNotDead, &AllActive);
}

// NotDead is not asked here; whether a dead entity is left out rests with these three predicates.
Destroyables SearchINodeDestroyableFactory::GetAllTargetable()
{
    return Run(nullptr, Relation::SAME, &Constraints::Active, &AllActive, &Constraints::Targetable);
}

// Cannot start from GetAllActiveAlive, which drops the dead entries wanted here.
Destroyables SearchINodeDestroyableFactory::GetAllReviveable()
{
    return Run(nullptr, Relation::SAME, &AllActive, &Constraints::Active, &Constraints::Dead, &Constraints::Revivable);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(const std::shared_ptr<Player>& side)
{
    return RunSideFilter<SearchINodeDestroyable>(side, Relation::HOSTILE, &AllNotDead, &AllActive);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(INodeDestroyable* entity)
{
    // The conditional yields a shared pointer, so this picks the overload by side and does not
    // call itself; a null entity becomes a null side.
    return GetAllEnemyActiveAlive(entity ? entity->GetPlayer() : nullptr);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActive(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::HOSTILE, &AllActive);
}

bool SearchINodeDestroyableFactory::HasVexilLord()
{
    const Destroyables live = GetAllActiveAlive();
    // Stops at the first match; an empty list gives false.
    return std::any_of(live.begin(), live.end(), [](INodeDestroyable* entity) {
        return Dungeon::Entities::INodeExtensions::IsVexilLord(entity);
    });
}

int SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic()
{
    return CountOf<Dungeon::Entities::NodeVexilOrrivaxFireballStatic>(GetAllActiveAlive());
}

int SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable()
{
    return CountOf<Dungeon::Entities::NodeVexilOrrivaxFireballMoveable>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordSethnar* SearchINodeDestroyableFactory::GetNodeLordSethnar()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordSethnar>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordMorkhal* SearchINodeDestroyableFactory::GetNodeLordMorkhal()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordMorkhal>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordTirzhel* SearchINodeDestroyableFactory::GetNodeLordTirzhel()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordTirzhel>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordQuthran* SearchINodeDestroyableFactory::GetNodeLordQuthran()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordQuthran>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordAshbarad* SearchINodeDestroyableFactory::GetNodeLordAshbarad()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordAshbarad>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilLordVelkhor* SearchINodeDestroyableFactory::GetNodeLordVelkhor()
{
    return FirstOf<Dungeon::Entities::NodeVexilLordVelkhor>(GetAllActiveAlive());
}

Dungeon::Entities::NodeVexilOrrivax* SearchINodeDestroyableFactory::GetNodeOrrivax()
{
    return FirstOf<Dungeon::Entities::NodeVexilOrrivax>(GetAll());
}

} // namespace Cindral::Config
