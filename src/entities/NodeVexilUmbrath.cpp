/*
 * Gives the node a record of its own class at construction, hands entity binding to the inherited
 * SetupFrom, and accepts only saved records that cast to that class.
 */
#include "entities/NodeVexilUmbrath.h"

#include "entities/VexilUmbrath.h"
#include "entities/NodeVexilUmbrathData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilUmbrath::NodeVexilUmbrath()
{
    data = std::make_shared<NodeVexilUmbrathData>();
}

void NodeVexilUmbrath::Setup(VexilUmbrath* entity)
{
    SetupFrom(entity, "NodeVexilUmbrath");
}

bool NodeVexilUmbrath::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilUmbrathData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
