#include "entities/NodeControllable.h"

#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

NodeControllable::NodeControllable() : data(std::make_shared<NodeControllableData>()) {}
NodeControllable::~NodeControllable() = default;

Node* NodeControllable::Get()
{
    return GetGameObject() ? GetGameObject()->GetComponent<Node>() : nullptr;
}

Node& NodeControllable::RequireNode(const char* what) const
{
    Node* node = GetGameObject() ? GetGameObject()->GetComponent<Node>() : nullptr;
    if (!node) throw std::logic_error(std::string("A unit without a Node component has no ") + what);
    return *node;
}

std::shared_ptr<Saves::ISavedInjectable> NodeControllable::Data() const
{
    return data;
}

void NodeControllable::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = value && AcceptsData(*value) ? std::move(value) : nullptr;
}

bool NodeControllable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeControllableData*>(&record) != nullptr;
}

Brasswick::Engine::GameObject* NodeControllable::GetPivot() const
{
    return RequireNode("pivot").GetPivot();
}

Grids::GridNode* NodeControllable::GetGridNode() const
{
    return RequireNode("root cell").GetGridNode();
}

void NodeControllable::SetGridNode(Grids::GridNode* gridNode)
{
    RequireNode("root cell").SetGridNode(gridNode);
}

std::vector<Grids::GridNode*> NodeControllable::GetGridNodes() const
{
    return RequireNode("footprint").GetGridNodes();
}

std::vector<Grids::GridNode*> NodeControllable::GetGridNodes(Grids::GridNode* gridNode) const
{
    return RequireNode("footprint").GetGridNodes(gridNode);
}

glm::vec3 NodeControllable::GetPosition() const
{
    return RequireNode("position").GetPosition();
}

void NodeControllable::SetPosition(const glm::vec3& position)
{
    RequireNode("position").SetPosition(position);
}

int NodeControllable::GetSize() const
{
    return RequireNode("size").GetSize();
}

Brasswick::Rendering::NodeRenderer3D* NodeControllable::GetNodeRenderer() const
{
    return RequireNode("renderer").GetNodeRenderer();
}

void NodeControllable::RefreshSearch()
{
    RequireNode("registry entry").RefreshSearch();
}

void NodeControllable::Despawn()
{
    if (Node* node = Get()) node->Despawn();
}

Brasswick::Engine::GameObject* NodeControllable::GetPoint(const std::string& name) const
{
    return RequireNode("points").GetPoint(name);
}

glm::vec3 NodeControllable::GetCenterPosition() const
{
    return RequireNode("centre").GetCenterPosition();
}

} // namespace Cindral::Dungeon::Entities
