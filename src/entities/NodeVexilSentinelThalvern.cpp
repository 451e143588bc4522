/*
 * Gives the unit a record of its own type, hands its setup to SetupFrom and adds a jetpack trail
 * once the base has initialised.
 */
#include "entities/NodeVexilSentinelThalvern.h"

#include "entities/VexilSentinelThalvern.h"
#include "entities/NodeVexilSentinelThalvernData.h"
#include "entities/SentinelJetpackTrail.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSentinelThalvern::NodeVexilSentinelThalvern()
{
    data = std::make_shared<NodeVexilSentinelThalvernData>();
}

void NodeVexilSentinelThalvern::Setup(VexilSentinelThalvern* entity)
{
    SetupFrom(entity, "NodeVexilSentinelThalvern");
}

void NodeVexilSentinelThalvern::InitializeKind()
{
    NodeControllableCollectable::InitializeKind();
    SentinelJetpackTrail::Mount(*this);
}

bool NodeVexilSentinelThalvern::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Tells this kind's record from other collectable units' by type alone, since the class adds
    // no fields.
    return dynamic_cast<const NodeVexilSentinelThalvernData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
