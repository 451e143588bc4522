#include "helpers/SearchNodeThroneConstraints.h"

#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "helpers/Search.h"

namespace Cindral::Config {

bool SearchNodeThroneConstraints::HasLord(const Brasswick::Engine::Guid& guid)
{
    if (guid.IsEmpty()) return false;
    for (Dungeon::Entities::Node* node : Search::Nodes.GetAll()) {
        const auto* throne = dynamic_cast<Dungeon::Entities::NodeThrone*>(node);
        const auto record = throne ? throne->GetNodeThroneData() : nullptr;
        if (record && record->lordGuid == guid) return true;
    }
    return false;
}

} // namespace Cindral::Config
