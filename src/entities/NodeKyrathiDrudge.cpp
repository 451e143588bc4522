/*
 * Binds the servant's node to its own record type, both when built and when a record is offered.
 */
#include "entities/NodeKyrathiDrudge.h"

#include "entities/KyrathiDrudge.h"
#include "entities/NodeKyrathiDrudgeData.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiDrudge::NodeKyrathiDrudge()
{
    data = std::make_shared<NodeKyrathiDrudgeData>();
}

void NodeKyrathiDrudge::Setup(KyrathiDrudge* entity)
{
    SetupFrom(entity, "NodeKyrathiDrudge");
}

bool NodeKyrathiDrudge::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The boss's record fails this cast.
    return dynamic_cast<const NodeKyrathiDrudgeData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
