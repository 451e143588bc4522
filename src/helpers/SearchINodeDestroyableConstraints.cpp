/*
 * Tests whether an entity is alive, can be targeted or can be struck in passing, and finds the
 * player's units whose range covers it. Targetable is built from Active, Dead and Revivable, while
 * InLumivellRange takes its candidates from SearchINodeControllableFactory. InLumivellRange
 * accepts a null entity; the activity and life tests need a non-null one.
 */
#include "helpers/SearchINodeDestroyableConstraints.h"

#include "data/BuffContainer.h"
#include "data/BuffEscape.h"
#include "data/BuffStealth.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeControllable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchCast.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchPlayerSide.h"

namespace Cindral::Config {

using Dungeon::Entities::EntityLife;

bool SearchINodeDestroyableConstraints::Active(INodeDestroyable* entity)
{
    return entity->IsDestroyable();
}

bool SearchINodeDestroyableConstraints::Dead(INodeDestroyable* entity)
{
    const EntityLife* life = entity->GetLife();
    // Health 1 still counts as alive, 0 or less as dead.
    return !life || life->Get(EntityLife::TYPE::HEALTH) < 1;
}

bool SearchINodeDestroyableConstraints::NotDead(INodeDestroyable* entity)
{
    return !Dead(entity);
}

bool SearchINodeDestroyableConstraints::Revivable(INodeDestroyable* entity)
{
    return entity->IsReviveable();
}

bool SearchINodeDestroyableConstraints::Targetable(INodeDestroyable* entity)
{
    if (!Active(entity)) return false;
    if (!Dead(entity)) return true;
    // Reached only by an active, dead entity. A fallen commander is refused here even when it is
    // revivable.
    return Revivable(entity) && !Dungeon::Entities::INodeExtensions::IsForgewright(entity);
}

bool SearchINodeDestroyableConstraints::HasMaxHpHealth(INodeDestroyable* entity)
{
    const EntityLife* life = entity->GetLife();
    // The match is exact, so health above the maximum would also answer false.
    return life && life->Get(EntityLife::TYPE::HEALTH) == life->GetMax(EntityLife::TYPE::HEALTH);
}

bool SearchINodeDestroyableConstraints::CanReceiveOpportunityAttack(INodeDestroyable* entity)
{
    auto* buffable = SearchCast<Dungeon::Entities::INodeBuffable>(entity);
    // An entity that holds no buffs can have neither stealth nor escape, so it can be struck.
    if (!buffable) return true;
    const Dungeon::Data::BuffContainer& buffs = buffable->GetBuffs();
    return !buffs.Has<Dungeon::Data::BuffStealth>() && !buffs.Has<Dungeon::Data::BuffEscape>();
}

std::vector<Dungeon::Entities::INodeControllable*> SearchINodeDestroyableConstraints::InLumivellRange(
    INodeDestroyable* entity)
{
    std::vector<Dungeon::Entities::INodeControllable*> found;
    if (!entity) return found;
    const std::vector<Dungeon::Grids::GridNode*> footprint = entity->GetGridNodes();
    if (footprint.empty()) return found;
    const auto side = SearchPlayerSide::Get();
    if (!side) return found;
    for (Dungeon::Entities::INodeControllable* unit : SearchINodeControllableFactory::GetAllActiveAlive(side)) {
        // Reads the range stored on the unit instead of recomputing it from the collectors, so the
        // answer is only as fresh as that range. A unit without one is skipped.
        const auto& range = unit->GetMainLumivellRange();
        if (!range) continue;
        for (Dungeon::Grids::GridNode* cell : footprint) {
            if (range->contains(cell)) {
                found.push_back(unit);
                // Leaves the cell loop only; without it, a unit whose range covers two cells of
                // the footprint would be listed twice.
                break;
            }
        }
    }
    return found;
}

} // namespace Cindral::Config
