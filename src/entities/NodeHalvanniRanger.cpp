/*
 * Binds the ranger troop's node to its own record type, both when built and when a record is
 * offered.
 */
#include "entities/NodeHalvanniRanger.h"

#include "entities/HalvanniRanger.h"
#include "entities/NodeHalvanniRangerData.h"

namespace Cindral::Dungeon::Entities {

NodeHalvanniRanger::NodeHalvanniRanger()
{
    data = std::make_shared<NodeHalvanniRangerData>();
}

void NodeHalvanniRanger::Setup(HalvanniRanger* entity)
{
    SetupFrom(entity, "NodeHalvanniRanger");
}

bool NodeHalvanniRanger::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // A plain troop record fails this cast.
    return dynamic_cast<const NodeHalvanniRangerData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
