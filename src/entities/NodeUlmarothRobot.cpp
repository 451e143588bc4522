#include "entities/NodeUlmarothRobot.h"

#include "entities/UlmarothRobot.h"
#include "entities/NodeUlmarothRobotData.h"

namespace Cindral::Dungeon::Entities {

NodeUlmarothRobot::NodeUlmarothRobot()
{
    data = std::make_shared<NodeUlmarothRobotData>();
}

void NodeUlmarothRobot::Setup(UlmarothRobot* entity)
{
    SetupFrom(entity, "NodeUlmarothRobot");
}

bool NodeUlmarothRobot::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeUlmarothRobotData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
