/*
 * Binds the close-combat vanguard's node to its own record type, both when built and when a record
 * is offered.
 */
#include "entities/NodeHalvanniVanguardMelee.h"

#include "entities/HalvanniVanguardMelee.h"
#include "entities/NodeHalvanniVanguardMeleeData.h"

namespace Cindral::Dungeon::Entities {

NodeHalvanniVanguardMelee::NodeHalvanniVanguardMelee()
{
    data = std::make_shared<NodeHalvanniVanguardMeleeData>();
}

void NodeHalvanniVanguardMelee::Setup(HalvanniVanguardMelee* entity)
{
    SetupFrom(entity, "NodeHalvanniVanguardMelee");
}

bool NodeHalvanniVanguardMelee::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The other vanguard's record fails this cast too.
    return dynamic_cast<const NodeHalvanniVanguardMeleeData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
