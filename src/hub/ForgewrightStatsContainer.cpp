#include "hub/ForgewrightStatsContainer.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeForgewright.h"
#include "helpers/NodeName.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ForgewrightStatsContainer::Listen(Dungeon::Entities::NodeForgewright* listened)
{
    if (Dungeon::Blackbox::StandInCalls::Recording()) Dungeon::Blackbox::StandInCalls::Note("ForgewrightStatsContainer Listen " + Config::NodeName::Of(listened));
    unit = listened;
    listening = true;
}

void ForgewrightStatsContainer::Unlisten()
{
    Dungeon::Blackbox::StandInCalls::Note("ForgewrightStatsContainer Unlisten");
    listening = false;
    unit = nullptr;
}

void ForgewrightStatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("statDeployments", statDeployments);
}

} // namespace Cindral::Hub
