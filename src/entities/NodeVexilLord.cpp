#include "entities/NodeVexilLord.h"

#include "entities/VexilLord.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Entities {

NodeVexilLord::NodeVexilLord()
{
    data = std::make_shared<NodeVexilLordData>();
}

void NodeVexilLord::Setup(VexilLord* entity)
{
    SetupFrom(entity, "NodeVexilLord");
}

bool NodeVexilLord::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Its own record only: every lord's record extends this one.
    return typeid(record) == typeid(NodeVexilLordData);
}

} // namespace Cindral::Dungeon::Entities
