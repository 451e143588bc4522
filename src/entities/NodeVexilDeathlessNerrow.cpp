/*
 * Binds the shared collectable unit to this kind's record and entity.
 */
#include "entities/NodeVexilDeathlessNerrow.h"

#include "entities/VexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessNerrowData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilDeathlessNerrow::NodeVexilDeathlessNerrow()
{
    // Created in the constructor, so the node holds a record of its own kind before Setup runs.
    data = std::make_shared<NodeVexilDeathlessNerrowData>();
}

void NodeVexilDeathlessNerrow::Setup(VexilDeathlessNerrow* entity)
{
    SetupFrom(entity, "NodeVexilDeathlessNerrow");
}

bool NodeVexilDeathlessNerrow::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilDeathlessNerrowData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
