#include "hub/ForgewrightStatsContainer.h"

#include "entities/NodeForgewright.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ForgewrightStatsContainer::Listen(Dungeon::Entities::NodeForgewright* listened)
{
    unit = listened;
    listening = true;
}

void ForgewrightStatsContainer::Unlisten()
{
    listening = false;
    unit = nullptr;
}

void ForgewrightStatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("statDeployments", statDeployments);
}

} // namespace Cindral::Hub
