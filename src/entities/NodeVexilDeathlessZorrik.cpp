/*
 * Binds the shared collectable unit to this kind's record and entity.
 */
#include "entities/NodeVexilDeathlessZorrik.h"

#include "entities/VexilDeathlessZorrik.h"
#include "entities/NodeVexilDeathlessZorrikData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilDeathlessZorrik::NodeVexilDeathlessZorrik()
{
    data = std::make_shared<NodeVexilDeathlessZorrikData>();
}

void NodeVexilDeathlessZorrik::Setup(VexilDeathlessZorrik* entity)
{
    SetupFrom(entity, "NodeVexilDeathlessZorrik");
}

bool NodeVexilDeathlessZorrik::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Cast as a pointer, so a record of another kind gives null instead of throwing std::bad_cast.
    return dynamic_cast<const NodeVexilDeathlessZorrikData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
