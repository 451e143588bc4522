/*
 * Derives the next follow slot by counting the drones whose record names the followed node's GUID.
 */
#include "helpers/SearchNodeOrbdroneConstraints.h"

#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "saves/UniqueId.h"

namespace Cindral::Config {

int SearchNodeOrbdroneConstraints::GetNextIndexPosition(Dungeon::Entities::Node* followed)
{
    Saves::UniqueId* id = followed ? followed->UniqueId() : nullptr;
    // An empty GUID stops here, because it would equal any followGuid that is empty too.
    if (!id || id->GetGuid().IsEmpty()) return 0;
    const Brasswick::Engine::Guid guid = id->GetGuid();
    int count = 0;
    for (Dungeon::Entities::NodeOrbdrone* drone : SearchNodeOrbdroneFactory::GetAll()) {
        const auto record = drone->GetNodeOrbdroneData();
        // Slots count from 0: with two followers recorded, the result is 2. A drone without a
        // record is not counted.
        if (record && record->followGuid == guid) ++count;
    }
    return count;
}

} // namespace Cindral::Config
