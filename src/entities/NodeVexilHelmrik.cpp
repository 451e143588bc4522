/*
 * Binds the shared collectable unit to this kind's record and entity.
 */
#include "entities/NodeVexilHelmrik.h"

#include "entities/VexilHelmrik.h"
#include "entities/NodeVexilHelmrikData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilHelmrik::NodeVexilHelmrik()
{
    data = std::make_shared<NodeVexilHelmrikData>();
}

void NodeVexilHelmrik::Setup(VexilHelmrik* entity)
{
    SetupFrom(entity, "NodeVexilHelmrik");
}

bool NodeVexilHelmrik::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // A record of another collectable unit is refused, though both share one base.
    return dynamic_cast<const NodeVexilHelmrikData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
