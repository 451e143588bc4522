/*
 * Looks a lord up by walking the registered thrones and stopping at the first match.
 */
#include "helpers/SearchNodeThroneConstraints.h"

#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "helpers/Search.h"

namespace Cindral::Config {

bool SearchNodeThroneConstraints::HasLord(const Brasswick::Engine::Guid& guid)
{
    // Otherwise an empty id would match a record whose lordGuid is empty.
    if (guid.IsEmpty()) return false;
    for (Dungeon::Entities::NodeThrone* throne : Search::NodeThrones.GetAll()) {
        const auto record = throne->GetNodeThroneData();
        if (record && record->lordGuid == guid) return true;
    }
    return false;
}

} // namespace Cindral::Config
