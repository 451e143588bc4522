/*
 * Places and gathers the aim and search points of grid entities, takes nodes out of the scene, and
 * answers which kind or side a node belongs to. AddHitPoints creates children whose names hold the
 * "_HIT_" mark that GetHitPoints later asks the renderer for. The kind tests compare exact dynamic
 * types, while the side tests go through the unit's entity or its player interface.
 */
#include "entities/NodeUtils.h"

#include "entities/IEntityCindral.h"
#include "entities/INode.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/vec3.hpp>

#include <typeinfo>

namespace Cindral::Dungeon::Entities {

void NodeUtils::AddHitPoints(INode* node, Brasswick::Engine::GameObject* parent)
{
    if (!node || !parent) return;
    // Half the size less 0.2: size 1 gives 0.3 and size 2 gives 0.8, which keeps the points inside
    // the footprint's edge.
    const float d = static_cast<float>(node->GetSize()) * 0.5f - 0.2f;
    Node* grid = node->Get();
    // Without a Node the corners are laid around the parent's own origin.
    const glm::vec3 centre = grid ? grid->GetCenterOffset() : glm::vec3(0.0f);
    const struct {
        const char* name;
        glm::vec3 corner;
    } points[] = {{"POINT_HIT_200", {-d, 1.1f, -d}},
                  {"POINT_HIT_201", {d, 1.1f, -d}},
                  {"POINT_HIT_202", {d, 1.1f, d}},
                  {"POINT_HIT_203", {-d, 1.1f, d}}};
    for (const auto& point : points) {
        Brasswick::Engine::GameObject* child = parent->CreateChild(point.name);
        child->GetTransform().SetLocalPosition(point.corner + centre);
    }
    // Refreshed only after all four children exist, or the renderer's list would lack some of
    // them.
    if (auto* renderer = node->GetNodeRenderer()) renderer->RefreshPoints();
}

void NodeUtils::RemoveNode(Brasswick::Engine::GameObject* keepObject, Brasswick::Engine::GameObject* nodeObject,
                           Brasswick::Engine::GameObject* parent)
{
    // Moved out first, because destroying the node's object takes its children with it, and the
    // kept object may be one of them.
    if (keepObject) keepObject->SetParent(parent);
    if (!nodeObject) return;
    Brasswick::Engine::GameObject::Destroy(nodeObject);
    // The object lives until the end of the frame, so its components can still be reached after
    // the Destroy call.
    for (INode* node : nodeObject->GetComponents<INode>()) node->Despawn();
}

std::vector<Brasswick::Engine::GameObject*> NodeUtils::GetHitPoints(const INode& node)
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = node.GetNodeRenderer();
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_HIT_")) {
        // Null points and points without an object are dropped, so the result can be shorter than
        // the renderer's list.
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

bool INodeExtensions::IsForgewright(const INode* node)
{
    // The null test must come first: typeid on a dereferenced null pointer to a polymorphic class
    // throws std::bad_typeid.
    return node && typeid(*node) == typeid(NodeForgewright);
}

bool INodeExtensions::IsKyrathiForgewright(const INode* node)
{
    return node && typeid(*node) == typeid(NodeKyrathiForgewright);
}

bool INodeExtensions::IsKyrathiBoss(const INode* node)
{
    return node && typeid(*node) == typeid(NodeKyrathiBoss);
}

bool INodeExtensions::IsVexilLord(const INode* node)
{
    return node && typeid(*node) == typeid(NodeVexilLord);
}

bool INodeExtensions::IsWarningNode(const INode* node)
{
    if (!node) return false;
    const std::type_info& type = typeid(*node);
    return type == typeid(NodeVexilTurret) || type == typeid(NodeVexilTurretCross) ||
           type == typeid(NodeVexilOrrivaxFireballStatic);
}

bool INodeExtensions::IsCindral(const INode* node)
{
    return INodePlayerExtensions::IsCindral(dynamic_cast<const INodePlayer*>(node));
}

bool INodeExtensions::IsTroop(const INode* node)
{
    // A null node needs no test of its own, since dynamic_cast of null gives null. A node that is
    // no controllable unit, or whose entity is not an IEntityCindral, ends as false.
    const auto* unit = dynamic_cast<const INodeControllable*>(node);
    const auto* entity = unit ? dynamic_cast<const IEntityCindral*>(unit->GetEntity()) : nullptr;
    return entity && entity->IsTroop();
}

bool INodeExtensions::IsHalvanni(const INode* node)
{
    const auto* unit = dynamic_cast<const INodeControllable*>(node);
    const auto* entity = unit ? dynamic_cast<const IEntityCindral*>(unit->GetEntity()) : nullptr;
    return entity && entity->IsHalvanni();
}

void NodeUtils::CollectSearchPoints(Brasswick::Engine::GameObject& object, std::vector<Brasswick::Engine::GameObject*>& found)
{
    // Added before its children are visited, so a parent comes ahead of its descendants; entries
    // already in the list stay.
    if (object.Name().find("_SEARCH_") != std::string::npos) found.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.GetChild(i)) CollectSearchPoints(*child, found);
    }
}

} // namespace Cindral::Dungeon::Entities
