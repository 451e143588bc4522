/*
 * Gives the infiltrator troop its own record class, created in the constructor and checked for in
 * AcceptsData.
 */
#include "entities/NodeMorvaneInfiltrator.h"

#include "entities/MorvaneInfiltrator.h"
#include "entities/NodeMorvaneInfiltratorData.h"

namespace Cindral::Dungeon::Entities {

NodeMorvaneInfiltrator::NodeMorvaneInfiltrator()
{
    data = std::make_shared<NodeMorvaneInfiltratorData>();
}

void NodeMorvaneInfiltrator::Setup(MorvaneInfiltrator* entity)
{
    SetupFrom(entity, "NodeMorvaneInfiltrator");
}

bool NodeMorvaneInfiltrator::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // A plain NodeControllableTroopData fails this cast; a class derived from the infiltrator's
    // passes.
    return dynamic_cast<const NodeMorvaneInfiltratorData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
