#include "entities/Platform.h"

#include "entities/Node.h"
#include "entities/PlatformData.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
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

void Platform::Prepare()
{
    Config::Search::INodeSaveables.Add(this);
}

void Platform::OnDestroy()
{
    Config::Search::INodeSaveables.Remove(this);
}

std::vector<Node*> Platform::GetNodes() const
{
    std::vector<Node*> live;
    for (const auto& node : nodes) {
        if (Node* held = node.Get()) live.push_back(held);
    }
    return live;
}

void Platform::Add(Node* node)
{
    if (!node) return;
    const auto held = GetNodes();
    if (std::find(held.begin(), held.end(), node) == held.end()) nodes.emplace_back(node);
}

void Platform::Remove(Node* node)
{
    std::erase_if(nodes, [node](const Brasswick::Engine::ObjectRef<Node>& held) { return !held || held == node; });
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> Platform::GetData() const
{
    return {GetRecord()};
}

void Platform::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<PlatformData>(std::move(value));
    if (!record || !SetRecord(record)) {
        Brasswick::Engine::Log::Error("[Platform] " + GetGameObject()->Name() +
                                      ": the saved record is not of this platform's kind; it keeps its own");
    }
}

} // namespace Cindral::Dungeon::Entities
