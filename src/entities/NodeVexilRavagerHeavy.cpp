#include "entities/NodeVexilRavagerHeavy.h"

#include "entities/VexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilRavagerHeavy::NodeVexilRavagerHeavy()
{
    data = std::make_shared<NodeVexilRavagerHeavyData>();
}

void NodeVexilRavagerHeavy::Setup(VexilRavagerHeavy* entity)
{
    SetupFrom(entity, "NodeVexilRavagerHeavy");
}

bool NodeVexilRavagerHeavy::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRavagerHeavyData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
