/*
 * Gives the unit a record of its own type, hands its setup to SetupFrom and adds a jetpack trail
 * once the base has initialised.
 */
#include "entities/NodeVexilSentinelPc.h"

#include "entities/VexilSentinelPc.h"
#include "entities/NodeVexilSentinelPcData.h"
#include "entities/SentinelJetpackTrail.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSentinelPc::NodeVexilSentinelPc()
{
    data = std::make_shared<NodeVexilSentinelPcData>();
}

void NodeVexilSentinelPc::Setup(VexilSentinelPc* entity)
{
    SetupFrom(entity, "NodeVexilSentinelPc");
}

void NodeVexilSentinelPc::InitializeKind()
{
    NodeControllableCollectable::InitializeKind();
    SentinelJetpackTrail::Mount(*this);
}

bool NodeVexilSentinelPc::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The address is cast, so a record of another kind gives false instead of an exception.
    return dynamic_cast<const NodeVexilSentinelPcData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
