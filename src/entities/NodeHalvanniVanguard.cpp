/*
 * Binds the vanguard troop's node to its own record type, both when built and when a record is
 * offered.
 */
#include "entities/NodeHalvanniVanguard.h"

#include "entities/HalvanniVanguard.h"
#include "entities/NodeHalvanniVanguardData.h"

namespace Cindral::Dungeon::Entities {

NodeHalvanniVanguard::NodeHalvanniVanguard()
{
    data = std::make_shared<NodeHalvanniVanguardData>();
}

void NodeHalvanniVanguard::Setup(HalvanniVanguard* entity)
{
    SetupFrom(entity, "NodeHalvanniVanguard");
}

bool NodeHalvanniVanguard::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The close-combat vanguard's record fails too.
    return dynamic_cast<const NodeHalvanniVanguardData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
