/*
 * Gives the robot troop its own record type and finds the arm of its flame weapon. The arm's path
 * is read in LoadFields, checked in CheckFieldPaths and resolved in PrepareKind, each after the
 * base class has done its own part.
 */
#include "entities/NodeUlmarothRobot.h"

#include "entities/NodeUlmarothRobotData.h"
#include "entities/UlmarothRobot.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

NodeUlmarothRobot::NodeUlmarothRobot()
{
    data = std::make_shared<NodeUlmarothRobotData>();
}

void NodeUlmarothRobot::Setup(UlmarothRobot* entity)
{
    SetupFrom(entity, "NodeUlmarothRobot");
}

void NodeUlmarothRobot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeControllableTroop::LoadFields(fields);
    brazimorCombustorPath = fields.GetString("brazimorCombustor", brazimorCombustorPath);
}

void NodeUlmarothRobot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeControllableTroop::CheckFieldPaths(fields);
    // An empty path passes here; only a path that names no child fails.
    if (!brazimorCombustorPath.empty() && !GetGameObject()->FindChild(brazimorCombustorPath)) {
        fields.Fail("brazimorCombustor", "no child '" + brazimorCombustorPath + "'");
    }
}

void NodeUlmarothRobot::PrepareKind()
{
    NodeControllableTroop::PrepareKind();
    brazimorCombustor = FindTemplatePoint(brazimorCombustorPath, "brazimorCombustor");
}

bool NodeUlmarothRobot::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Another troop's record is refused even though it shares the same base record.
    return dynamic_cast<const NodeUlmarothRobotData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
