/*
 * Binds the close-combat ranger's node to its own record type, both when built and when a record
 * is offered.
 */
#include "entities/NodeHalvanniRangerMelee.h"

#include "entities/HalvanniRangerMelee.h"
#include "entities/NodeHalvanniRangerMeleeData.h"

namespace Cindral::Dungeon::Entities {

NodeHalvanniRangerMelee::NodeHalvanniRangerMelee()
{
    data = std::make_shared<NodeHalvanniRangerMeleeData>();
}

void NodeHalvanniRangerMelee::Setup(HalvanniRangerMelee* entity)
{
    SetupFrom(entity, "NodeHalvanniRangerMelee");
}

bool NodeHalvanniRangerMelee::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The ranged ranger's record fails this cast.
    return dynamic_cast<const NodeHalvanniRangerMeleeData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
