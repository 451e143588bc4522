/*
 * Builds its three answers on one another, so that the null test in IsEnded covers the other two
 * as well.
 */
#include "helpers/SearchINodeDungeonEventConstraints.h"

#include "entities/INodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"

namespace Cindral::Config {

bool SearchINodeDungeonEventConstraints::IsEnded(Dungeon::Entities::INodeDungeonEvent* marker)
{
    return !marker || marker->GetIsEnded();
}

bool SearchINodeDungeonEventConstraints::CanExecute(Dungeon::Entities::INodeDungeonEvent* marker) { return !IsEnded(marker); }

bool SearchINodeDungeonEventConstraints::CanAutoExecute(Dungeon::Entities::INodeDungeonEvent* marker)
{
    if (!CanExecute(marker)) return false;
    // CanExecute is false for a null marker, so the marker can be dereferenced from here on.
    const auto event = marker->GetDungeonEvent();
    return event && event->autoExecute;
}

} // namespace Cindral::Config
