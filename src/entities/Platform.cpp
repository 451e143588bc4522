/*
 * Runs the part of a moving floor platform that does not depend on its kind. LoadFields reads two
 * object paths, and Prepare measures the bounds meshes into the record, joins the search
 * registries and sets up the platform's own Node. After that, calls about the logical position,
 * carried nodes and execution settings go to the PlatformData record, while grid node and renderer
 * calls go to the Node and give null or an empty list until Prepare has run. Saving and loading
 * pass through GetData and Inject, which exchange the one record with the kind's subclass.
 */
#include "entities/Platform.h"

#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/PlatformData.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/GridManager.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

Platform::Platform() = default;
Platform::~Platform() = default;

void Platform::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    nodeContainer = fields.GetString("nodeContainer", nodeContainer);
    boundsContainerPath = fields.GetString("boundsContainer", boundsContainerPath);
}

void Platform::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // An empty path is a valid setting, so only a path that was given has to lead to an object.
    if (!nodeContainer.empty() && !GetGameObject()->FindChild(nodeContainer)) {
        fields.Fail("nodeContainer", "no object '" + nodeContainer + "' below this one");
    }
    if (!boundsContainerPath.empty() && !GetGameObject()->FindChild(boundsContainerPath)) {
        fields.Fail("boundsContainer", "no object '" + boundsContainerPath + "' below this one");
    }
}

Brasswick::Engine::GameObject* Platform::GetNodeContainer() const
{
    if (nodeContainer.empty()) return GetGameObject();
    // Null when the path no longer leads to an object, so callers have to check the result.
    return GetGameObject()->FindChild(nodeContainer);
}

void Platform::Setup(std::vector<int> fullTurns, bool whenEnterRoom)
{
    GetPlatformData().Setup(std::move(fullTurns), whenEnterRoom);
}

void Platform::Prepare()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    PlatformData& record = GetPlatformData();
    const glm::vec3 world = object->GetTransform().Position();

    // Looked up once and then held: the reparenting below takes the bounds out from under this
    // object, so a second Prepare could not find them again by path.
    if (!boundsContainer.Get() && !boundsContainerPath.empty()) boundsContainer = object->FindChild(boundsContainerPath);
    Brasswick::Engine::GameObject* bounds = boundsContainer.Get();
    std::vector<glm::vec3> centres;
    if (bounds) {
        // The bounds stay where they were placed when the platform moves.
        bounds->SetParent(object->Parent(), true);
        for (const auto* mesh : bounds->GetComponentsInChildren<Brasswick::Engine::MeshRenderer>(true)) {
            centres.push_back(mesh->WorldBounds().center);
        }
    }
    // Stored relative to the platform so that it stays valid when the platform moves. With the
    // platform at (10, 0, 4) and mesh centres at (10, 0, 4) and (12, 0, 4), the centroid is (11,
    // 0, 4) and the offset (1, 0, 0). Without meshes the offset is zero.
    record.relativeBoundsCentroidPosition =
        centres.empty() ? glm::vec3(0.0f) : Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(centres) - world;
    record.Position = world;
    record.gridNodeCoordinates = bounds ? Grids::GridManager::GetGridNodeCoordinates(*bounds) : std::vector<glm::vec3>{};
    // Having no cells is reported but does not stop the preparation; the platform is still
    // registered and gets its node.
    if (record.gridNodeCoordinates.empty()) {
        Brasswick::Engine::Log::Error("[Platform] '" + object->Name() + "', field 'boundsContainer': no bounds meshes" +
                                      (boundsContainerPath.empty() ? "" : " under '" + boundsContainerPath + "'") +
                                      "; it covers no cells and is never activated");
    }
    // The bounds meshes only mark out the platform for the room's author.
    if (bounds) bounds->SetActive(false);

    // The flag keeps a repeated Prepare from adding the platform twice, and tells OnDestroy
    // whether there is anything to take out.
    if (!registered) {
        registered = true;
        Config::Search::IPlatforms.Add(this);
        Config::Search::INodeContainers.Add(this);
        Config::Search::INodeSaveables.Add(this);
        Config::Search::INodeInteractives.Add(this);
    }

    // A Node already placed on the object is reused; one is added only when there is none.
    Node* own = object->GetComponent<Node>();
    if (!own) own = object->AddComponent<Node>();
    node = own;
    own->SetPosition(world);
    if (Brasswick::Rendering::NodeRenderer3D* renderer = own->GetNodeRenderer()) renderer->DoNotCachePoint();
    own->RefreshSearch();

    // Runs last, so the kind can count on the record, the registration and the node being in
    // place.
    PrepareKind();
}

void Platform::OnDestroy()
{
    // A platform destroyed before Prepare was never registered, so only the kind's own cleanup
    // runs for it.
    if (registered) {
        registered = false;
        Config::Search::IPlatforms.Remove(this);
        Config::Search::INodeContainers.Remove(this);
        Config::Search::INodeSaveables.Remove(this);
        Config::Search::INodeInteractives.Remove(this);
    }
    DestroyKind();
}

std::vector<glm::vec3> Platform::GetCoordinates() const
{
    return GetPlatformData().gridNodeCoordinates;
}

// Gives the record's own list, so changes made through the reference change the record; do not
// hold it across a SetRecord, which replaces that record. On a const Platform the overload below
// is chosen instead, and that one asks the Node.
std::vector<Grids::GridNode*>& Platform::GetGridNodes()
{
    return GetPlatformData().gridNodes;
}

glm::vec3 Platform::GetPosition() const
{
    return GetPlatformData().Position;
}

std::vector<Node*> Platform::GetNodes() const
{
    return GetPlatformData().GetNodes();
}

void Platform::Add(Node* carried)
{
    // A null node is ignored silently; only a real node that the record refuses leads to the
    // warning.
    if (!carried || GetPlatformData().Add(carried)) return;
    Brasswick::Engine::GameObject* object = carried->GetGameObject();
    Brasswick::Engine::Log::Warning("[Platform] '" + GetGameObject()->Name() + "': '" +
                                    (object ? object->Name() : std::string("(no object)")) +
                                    "' has no identity and cannot be carried");
}

void Platform::Remove(Node* carried)
{
    GetPlatformData().Remove(carried);
}

Node* Platform::Get()
{
    return node.Get();
}

std::shared_ptr<Saves::ISavedInjectable> Platform::Data() const
{
    return GetRecord();
}

void Platform::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    // A record of another class is dropped without a message here, unlike in Inject, which logs
    // the refusal.
    if (auto record = std::dynamic_pointer_cast<PlatformData>(std::move(value))) SetRecord(record);
}

Grids::GridNode* Platform::GetGridNode() const
{
    const Node* own = node.Get();
    return own ? own->GetGridNode() : nullptr;
}

void Platform::SetGridNode(Grids::GridNode* gridNode)
{
    if (Node* own = node.Get()) own->SetGridNode(gridNode);
}

std::vector<Grids::GridNode*> Platform::GetGridNodes() const
{
    const Node* own = node.Get();
    return own ? own->GetGridNodes() : std::vector<Grids::GridNode*>{};
}

std::vector<Grids::GridNode*> Platform::GetGridNodes(Grids::GridNode* gridNode) const
{
    const Node* own = node.Get();
    return own ? own->GetGridNodes(gridNode) : std::vector<Grids::GridNode*>{};
}

Brasswick::Rendering::NodeRenderer3D* Platform::GetNodeRenderer() const
{
    const Node* own = node.Get();
    return own ? own->GetNodeRenderer() : nullptr;
}

Brasswick::Engine::GameObject* Platform::GetPoint(const std::string& name) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = GetNodeRenderer();
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(name) : nullptr;
    // Falls back to the platform's own object when there is no renderer or no point of that name,
    // so callers still get a place to use.
    return point ? point->GetGameObject() : GetGameObject();
}

glm::vec3 Platform::GetCenterPosition() const
{
    // Reads the transform, not the record, so it can differ from GetPosition whenever the model is
    // away from its logical position.
    return GetGameObject()->GetTransform().Position();
}

NodePlayer* Platform::GetNodePlayer() const
{
    return Exploration::DungeonManager::GetVexil();
}

std::shared_ptr<Player> Platform::GetPlayer() const
{
    NodePlayer* side = GetNodePlayer();
    return side ? side->GetPlayer() : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> Platform::GetTaskExecute()
{
    // Each request calls Activate anew; the result is null when Activate gives no task or one that
    // is not an interactive task.
    return std::dynamic_pointer_cast<Blackbox::Tasks::ITaskINodeInteractive>(Activate());
}

std::function<bool(INodeInteractive*)> Platform::CanExecute() const
{
    // The predicate may be kept longer than the platform, so it holds an ObjectRef and answers
    // false once the platform is gone. The const_cast is needed because the reference is to a
    // non-const Platform.
    Brasswick::Engine::ObjectRef<Platform> self(const_cast<Platform*>(this));
    return [self](INodeInteractive*) {
        Platform* platform = self.Get();
        return platform && platform->CanBeActivated();
    };
}

bool Platform::AutoExecuteWhenEnterRoom() const
{
    return GetPlatformData().autoExecuteWhenEnterRoom;
}

std::vector<int> Platform::GetAutoExecuteAtTurns() const
{
    return GetPlatformData().autoExecuteAtFullTurns;
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> Platform::GetData() const
{
    // The position in this list is the index that Inject expects back, so the record has to stay
    // first.
    return {GetRecord()};
}

void Platform::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // Other indexes and a missing record are passed over without an error, and the current record
    // stays.
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<PlatformData>(std::move(value));
    // Both refusals end here: a record that is no PlatformData at all, and one that the kind's
    // SetRecord turns down.
    if (!record || !SetRecord(record)) {
        Brasswick::Engine::Log::Error("[Platform] " + GetGameObject()->Name() +
                                      ": the saved record is not of this platform's kind; it keeps its own");
    }
}

} // namespace Cindral::Dungeon::Entities
