#include "entities/Platform.h"

#include "entities/PlatformData.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

std::vector<Grids::GridNode*>& Platform::GetGridNodes()
{
    return GetPlatformData().gridNodes;
}

void Platform::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    nodeContainer = fields.GetString("nodeContainer", nodeContainer);
}

void Platform::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    if (!nodeContainer.empty() && !GetGameObject()->FindChild(nodeContainer)) {
        fields.Fail("nodeContainer", "no object '" + nodeContainer + "' below this one");
    }
}

Brasswick::Engine::GameObject* Platform::GetNodeContainer() const
{
    if (nodeContainer.empty()) return GetGameObject();
    return GetGameObject()->FindChild(nodeContainer);
}

void Platform::Setup(std::vector<int> fullTurns, bool whenEnterRoom)
{
    autoExecuteAtFullTurns = std::move(fullTurns);
    autoExecuteWhenEnterRoom = whenEnterRoom;
}

glm::vec3 Platform::GetPosition() const
{
    return GetPlatformData().Position;
}

} // namespace Cindral::Dungeon::Entities
