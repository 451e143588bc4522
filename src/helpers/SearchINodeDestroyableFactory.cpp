#include "helpers/SearchINodeDestroyableFactory.h"

#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchSideQuery.h"

#include <algorithm>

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

bool AllNotDead(INodeDestroyable* entity)
{
    return SearchAllConstraints::NotDead(entity);
}

bool AllActive(INodeDestroyable* entity)
{
    return SearchAllConstraints::Active(entity);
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

Destroyables SearchINodeDestroyableFactory::GetAllActiveAlive(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::SAME, &AllNotDead, &AllActive);
}

Destroyables SearchINodeDestroyableFactory::GetAllTargetable()
{
    return Run(nullptr, Relation::SAME, &Constraints::Active, &AllActive, &Constraints::Targetable);
}

Destroyables SearchINodeDestroyableFactory::GetAllReviveable()
{
    return Run(nullptr, Relation::SAME, &AllActive, &Constraints::Active, &Constraints::Dead, &Constraints::Revivable);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::HOSTILE, &AllNotDead, &AllActive);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(INodeDestroyable* entity)
{
    return GetAllEnemyActiveAlive(entity ? entity->GetPlayer() : nullptr);
}

Destroyables SearchINodeDestroyableFactory::GetAllEnemyActive(const std::shared_ptr<Player>& side)
{
    return Run(side, Relation::HOSTILE, &AllActive);
}

bool SearchINodeDestroyableFactory::HasVexilLord()
{
    const Destroyables live = GetAllActiveAlive();
    return std::any_of(live.begin(), live.end(), [](INodeDestroyable* entity) {
        return Dungeon::Entities::INodeExtensions::IsVexilLord(entity);
    });
}

} // namespace Cindral::Config
