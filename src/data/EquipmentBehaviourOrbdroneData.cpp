/*
 * Keeps the link to a deployed drone as id text that can be archived, and looks the drone up again
 * on each call instead of holding a pointer.
 */
#include "data/EquipmentBehaviourOrbdroneData.h"

#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Data {

Entities::NodeOrbdrone* EquipmentBehaviourOrbdroneData::Orbdrone() const
{
    Brasswick::Engine::Guid guid;
    // Text that does not parse and the empty id, which the setter stores for no drone, both end
    // here without a lookup.
    if (!Brasswick::Engine::Guid::TryParse(orbdroneGuid, guid) || guid.IsEmpty()) return nullptr;
    return Config::SearchNodeFactory::GetNode<Entities::NodeOrbdrone>(guid);
}

void EquipmentBehaviourOrbdroneData::Orbdrone(Entities::NodeOrbdrone* drone)
{
    // Each step passes null on, so a missing drone, node or id stores the empty id and replaces an
    // earlier link.
    Entities::Node* node = drone ? drone->Get() : nullptr;
    Saves::UniqueId* uniqueId = node ? node->UniqueId() : nullptr;
    orbdroneGuid = (uniqueId ? uniqueId->GetGuid() : Brasswick::Engine::Guid::Empty()).ToString();
}

void EquipmentBehaviourOrbdroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("orbdroneGuid", orbdroneGuid);
}

} // namespace Cindral::Dungeon::Data
