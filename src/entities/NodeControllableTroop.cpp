/*
 * Takes the troop's name straight from the unit base and narrows the accepted records to a troop's
 * or a subclass's.
 */
#include "entities/NodeControllableTroop.h"

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

std::string NodeControllableTroop::GetName() const
{
    return NodeControllable::GetName();
}

bool NodeControllableTroop::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeControllableTroopData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
