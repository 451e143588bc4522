#include "entities/AreaSpawn.h"

#include "entities/AreaSpawnData.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

AreaSpawn::AreaSpawn() : data(std::make_shared<AreaSpawnData>()) {}
AreaSpawn::~AreaSpawn() = default;

std::vector<glm::vec3> AreaSpawn::GetCoordinates() const
{
    return data->gridNodeCoordinates;
}

std::vector<Grids::GridNode*>& AreaSpawn::GetGridNodes()
{
    return data->gridNodes;
}

glm::vec3 AreaSpawn::GetPosition() const
{
    return GetGameObject()->GetTransform().Position();
}

void AreaSpawn::SetPosition(const glm::vec3& value)
{
    GetGameObject()->GetTransform().SetPosition(value);
}

glm::vec3 AreaSpawn::BasePosition() const
{
    return data->basePosition;
}

void AreaSpawn::Prepare() { Config::Search::IAreaSpawns.Add(this); }

void AreaSpawn::OnDestroy() { Config::Search::IAreaSpawns.Remove(this); }

bool AreaSpawn::IsForReinforcement() const
{
    return data->forReinforcement;
}

} // namespace Cindral::Dungeon::Entities
