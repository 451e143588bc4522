/*
 * Gives a map entity its base life cycle: entry in the search registries, events relayed from its
 * models, and a data record that holds its position and cells. Prepare caches the components,
 * copies the object's position into the record and registers the node; Activate then turns the
 * recorded position into a root cell, so it relies on one set earlier. Deactivate clears that
 * cell, and Despawn undoes the registration and the model subscriptions. The record can be
 * missing: cell queries then answer null or empty, while position access and SetGridNode throw.
 */
#include "entities/Node.h"

#include "entities/NodeData.h"
#include "entities/NodeHUD.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

Node::Node() : data(std::make_shared<NodeData>()) {}

Node::~Node()
{
    // A node destroyed before it woke (an inactive object) never ran Despawn: it must still
    // leave the registry and its model parts, or the registry keeps a dangling entry.
    Node::Despawn();
}

void Node::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const int value = fields.GetInt("size", size);
    if (value < 1) fields.Fail("size", "must be at least 1");
    size = value;
    pivotPath = fields.GetString("pivot", pivotPath);
}

Saves::UniqueId* Node::UniqueId()
{
    // Only a found identity is kept: one added later (a restored or spawned entity gets its
    // GUID after the node first asked) must still be seen.
    if (!uniqueId.Get() && GetGameObject()) uniqueId = GetGameObject()->GetComponent<Saves::UniqueId>();
    return uniqueId.Get();
}

// Ids come from a counter that only grows, so a removed listener's id is not handed out again and
// removing it twice does nothing.
int Node::AddOnEventTriggered(EventListener listener)
{
    const int id = nextListenerId++;
    onEventTriggered.emplace_back(id, std::move(listener));
    return id;
}

void Node::RemoveOnEventTriggered(int id)
{
    std::erase_if(onEventTriggered, [&](const auto& entry) { return entry.first == id; });
}

// The flag is set before the listeners run, so one that calls CheckTriggerEvent sees the event and
// consumes it. A listener added during the run waits for the next event, while one removed during
// it is still called.
void Node::TriggerEvent(const std::string& eventName)
{
    triggeredEvents[eventName] = true;
    // A snapshot: a listener may unsubscribe itself.
    const auto listeners = onEventTriggered;
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(eventName);
    }
}

// Reading clears the flag: an event triggered twice before a check gives true once, then false.
bool Node::CheckTriggerEvent(const std::string& eventName)
{
    const auto found = triggeredEvents.find(eventName);
    if (found == triggeredEvents.end()) return false;
    return std::exchange(found->second, false);
}

// Half of the size less one, on x and z: size 1 gives 0, size 2 gives 0.5, size 3 gives 1.
glm::vec3 Node::GetCenterOffset() const
{
    const float half = (static_cast<float>(GetSize()) - 1.0f) * 0.5f;
    return {half, 0.0f, half};
}

// The old subscriptions go first, so that a repeated call does not make one animator event trigger
// twice.
void Node::RefreshNodeRenderer()
{
    DropModelListeners();
    if (!nodeRenderer) return;
    for (Brasswick::Rendering::NodeRenderer3DModel* model : nodeRenderer->GetModels()) {
        const int id = model->AddOnAnimatorEvent([this](const std::string& eventName) { TriggerEvent(eventName); });
        modelListeners.push_back({model, model->LifetimeToken(), id});
    }
}

void Node::DropModelListeners()
{
    for (const ModelListener& listener : modelListeners) {
        // The model pointer is raw and its model may be gone by now, so the token is asked before
        // the pointer is used.
        if (listener.lifetime && listener.lifetime->IsAlive()) listener.model->RemoveOnAnimatorEvent(listener.id);
    }
    modelListeners.clear();
}

std::shared_ptr<Saves::ISavedInjectable> Node::Data() const
{
    return data;
}

// A record of another type casts to null and leaves the node without data.
void Node::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeData>(std::move(value));
}

NodeData& Node::RequireData(std::string_view what) const
{
    if (!data) {
        const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
        throw std::logic_error("Node '" + name + "': cannot " + std::string(what) + ", it has no data record");
    }
    return *data;
}

Grids::GridNode* Node::GetGridNode() const
{
    return data ? data->GetGridNode() : nullptr;
}

void Node::SetGridNode(Grids::GridNode* gridNode)
{
    RequireData("set its root cell").SetGridNode(gridNode);
}

std::vector<Grids::GridNode*> Node::GetGridNodes() const
{
    return data ? data->GetGridNodes() : std::vector<Grids::GridNode*>{};
}

std::vector<Grids::GridNode*> Node::GetGridNodes(Grids::GridNode* gridNode) const
{
    return data ? data->GetGridNodes(gridNode) : std::vector<Grids::GridNode*>{};
}

glm::vec3 Node::GetPosition() const
{
    return RequireData("read its position").GetPosition();
}

void Node::SetPosition(const glm::vec3& position)
{
    RequireData("set its position").SetPosition(position);
}

// Until Awake or Prepare has cached the renderer, each call looks it up on the object without
// keeping it.
Brasswick::Rendering::NodeRenderer3D* Node::GetNodeRenderer() const
{
    if (nodeRenderer || !GetGameObject()) return nodeRenderer;
    return GetGameObject()->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
}

void Node::RefreshSearch()
{
    Config::Search::IRoomItems.Add(this);
    Config::Search::Nodes.Add(this);
}

// Can run from OnDestroy and again from the destructor; by then no model subscriptions are left to
// drop.
void Node::Despawn()
{
    Config::Search::IRoomItems.Remove(this);
    Config::Search::Nodes.Remove(this);
    DropModelListeners();
}

Brasswick::Engine::GameObject* Node::GetPoint(const std::string& /*name*/) const
{
    return GetGameObject();
}

glm::vec3 Node::GetCenterPosition() const
{
    return GetPosition() + GetCenterOffset();
}

void Node::SetHud(NodeHUD* value)
{
    hud = value;
}

void Node::Awake()
{
    nodeRenderer = GetGameObject()->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
    hud = GetGameObject()->GetComponent<NodeHUD>();
}

void Node::Prepare()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    nodeRenderer = object->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
    hud = object->GetComponent<NodeHUD>();
    if (!pivot && !pivotPath.empty()) pivot = object->FindChild(pivotPath);
    // A path that is empty or finds no child makes the object itself the pivot.
    if (!pivot) pivot = object;
    if (data) data->SetPosition(object->GetTransform().Position());
    RefreshSearch();
    RefreshNodeRenderer();
}

void Node::Initialize()
{
    if (data) data->Initialize(this);
}

// Without a grid manager, a 1x1 grid or a record, the root cell stays as it was.
void Node::Activate()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    Grids::Grid* grid = manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    if (!grid || !data) return;
    data->SetGridNode(grid->GetNode(data->GetPosition()));
}

void Node::Deactivate()
{
    if (data) data->SetGridNode(nullptr);
}

void Node::OnDestroy()
{
    Despawn();
}

} // namespace Cindral::Dungeon::Entities
