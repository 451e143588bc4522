/*
 * Hands a component's grid and saving work on to the Node that sits on the same object, looking
 * that Node up again for each call instead of keeping a pointer. Grid queries and changes go
 * through RequireNode, which throws when there is no Node, while Despawn and the saving methods
 * accept its absence. GetData and Inject share one numbering of records, the kind's own first and
 * the Node's second.
 */
#include "entities/NodeAttachment.h"

#include "blackbox/BlackboxText.h"
#include "entities/Node.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/ISavedInjectable.h"
#include "saves/UniqueId.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Entities {

Node* NodeAttachment::FindNode() const
{
    // Null both when the component has no object yet and when that object carries no Node.
    return GetGameObject() ? GetGameObject()->GetComponent<Node>() : nullptr;
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodeAttachment::GetData() const
{
    // A record's position here is the index Inject takes, so the order must not change. Without a
    // Node the list has one entry and index 1 is absent.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> records{Data()};
    if (Node* node = FindNode()) records.push_back(node->Data());
    return records;
}

void NodeAttachment::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value) return;
    if (index == 0) {
        // The incoming record does the taking over, with itself passed as the loaded one. This
        // must come before the replacement below, which gives up the held record and empties
        // value.
        value->Inject(Data().get(), value.get());
        Data(std::move(value));
    } else if (index == 1) {
        Node* node = FindNode();
        if (!node) return;
        value->Inject(node->Data().get(), value.get());
        node->Data(std::move(value));
    }
}

// Inject makes no class check of its own, so a caller wanting this protection has to ask here
// first and skip Inject on true.
bool NodeAttachment::KeepsHeldRecord(int index, const Saves::ISavedInjectable& loaded, const std::string& owner) const
{
    if (index != 0 && index != 1) return false;
    Node* node = index == 1 ? FindNode() : nullptr;
    // Index 1 without a Node finds nothing held, which gives false below, just as an empty slot
    // does.
    const std::shared_ptr<Saves::ISavedInjectable> held = index == 0 ? Data() : (node ? node->Data() : nullptr);
    // Compares the exact run-time classes: a record of a class derived from the held one also
    // counts as different.
    if (!held || typeid(*held) == typeid(loaded)) return false;
    using Blackbox::BlackboxText;
    // The object's GUID and the record's position name the saved entry that did not fit.
    Saves::UniqueId* identity = GetGameObject() ? GetGameObject()->GetComponent<Saves::UniqueId>() : nullptr;
    const std::string guid = identity ? identity->GetGuid().ToString() : std::string("(no GUID)");
    Brasswick::Engine::Log::Error(owner + " (GUID " + guid + ", record " + std::to_string(index) +
                                  "): a saved record of class " + BlackboxText::TypeName(typeid(loaded)) +
                                  " cannot replace its " + BlackboxText::TypeName(typeid(*held)) + "; the current record stays");
    return true;
}

bool NodeAttachment::IsSaveable() const
{
    return FindNode() != nullptr;
}

Node* NodeAttachment::Get()
{
    return FindNode();
}

// The text passed in only completes the error message: "pivot" gives "An object without a Node
// component has no pivot".
Node& NodeAttachment::RequireNode(const char* what) const
{
    Node* node = FindNode();
    if (!node) throw std::logic_error(std::string("An object without a Node component has no ") + what);
    return *node;
}

Brasswick::Engine::GameObject* NodeAttachment::GetPivot() const
{
    return RequireNode("pivot").GetPivot();
}

Grids::GridNode* NodeAttachment::GetGridNode() const
{
    return RequireNode("root cell").GetGridNode();
}

void NodeAttachment::SetGridNode(Grids::GridNode* gridNode)
{
    RequireNode("root cell").SetGridNode(gridNode);
}

std::vector<Grids::GridNode*> NodeAttachment::GetGridNodes() const
{
    return RequireNode("footprint").GetGridNodes();
}

std::vector<Grids::GridNode*> NodeAttachment::GetGridNodes(Grids::GridNode* gridNode) const
{
    return RequireNode("footprint").GetGridNodes(gridNode);
}

glm::vec3 NodeAttachment::GetPosition() const
{
    return RequireNode("position").GetPosition();
}

void NodeAttachment::SetPosition(const glm::vec3& position)
{
    RequireNode("position").SetPosition(position);
}

int NodeAttachment::GetSize() const
{
    return RequireNode("size").GetSize();
}

Brasswick::Rendering::NodeRenderer3D* NodeAttachment::GetNodeRenderer() const
{
    return RequireNode("renderer").GetNodeRenderer();
}

void NodeAttachment::RefreshSearch()
{
    RequireNode("registry entry").RefreshSearch();
}

void NodeAttachment::Despawn()
{
    if (Node* node = FindNode()) node->Despawn();
}

Brasswick::Engine::GameObject* NodeAttachment::GetPoint(const std::string& name) const
{
    return RequireNode("points").GetPoint(name);
}

glm::vec3 NodeAttachment::GetCenterPosition() const
{
    return RequireNode("centre").GetCenterPosition();
}

} // namespace Cindral::Dungeon::Entities
