#include "entities/AreaTrigger.h"

#include "entities/AreaTriggerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

AreaTrigger::AreaTrigger() : data(std::make_shared<AreaTriggerData>()) {}
AreaTrigger::~AreaTrigger() = default;

std::vector<std::shared_ptr<Player>> AreaTrigger::GetPlayerTriggerables() const
{
    return data->playerTriggerables;
}

bool AreaTrigger::GetIsTriggered() const
{
    return data->isTriggered;
}

void AreaTrigger::SetIsTriggered(bool value)
{
    data->isTriggered = value;
}

bool AreaTrigger::GetIsActive() const
{
    return data->isActive;
}

void AreaTrigger::SetIsActive(bool value)
{
    data->isActive = value;
}

Exploration::AWAKE_LEVEL AreaTrigger::GetAwakeLevel() const
{
    return data->awakeLevel;
}

std::vector<glm::vec3> AreaTrigger::GetCoordinates() const
{
    return data->gridNodeCoordinates;
}

std::vector<Grids::GridNode*>& AreaTrigger::GetGridNodes()
{
    return data->gridNodes;
}

glm::vec3 AreaTrigger::GetPosition() const
{
    return GetGameObject()->GetTransform().Position();
}

void AreaTrigger::SetPosition(const glm::vec3& value)
{
    GetGameObject()->GetTransform().SetPosition(value);
}

glm::vec3 AreaTrigger::BasePosition() const
{
    return data->basePosition;
}

bool AreaTrigger::IsShown() const
{
    return data->isShown;
}

bool AreaTrigger::StopMove() const
{
    return !data->doNotStopMove;
}

} // namespace Cindral::Dungeon::Entities
