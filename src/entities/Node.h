#pragma once

#include "entities/INode.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class Lifetime;
}
namespace Brasswick::Rendering {
class NodeRenderer3D;
class NodeRenderer3DModel;
}
namespace Cindral::Saves {
class UniqueId;
}

namespace Cindral::Dungeon::Entities {

class NodeData;
class NodeHUD;

// The component every grid entity carries: the door between the entity and the battle grid.
// It holds the saved position record, the footprint size, the pivot and renderer, and a named-
// event channel through which the entity's animations tell waiting steps that a moment has
// been reached ("Attack_Hit").
class Node : public Brasswick::Engine::Component,
             public virtual INode,
             public Brasswick::Triggers::IPreparable,
             public Brasswick::Triggers::IInitializable,
             public Battle::IRoomItem,
             public Battle::IGroupRoomItemSearchable {
public:
    using EventListener = std::function<void(const std::string& eventName)>;

    Node();
    ~Node() override;

    // Template fields: "size" (at least 1; default 1) and "pivot" (a child path; default the
    // node's own object).
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The HUD component on the same object, taken when the node wakes and again when prepared;
    // null once that component is gone.
    NodeHUD* GetHud() const { return hud.Get(); }
    void SetHud(NodeHUD* value);
    // The identity component of the object, looked up once on first use.
    Saves::UniqueId* UniqueId();

    // OnEventTriggered: subscribe and unsubscribe a listener taking the event name.
    int AddOnEventTriggered(EventListener listener);
    // Unknown ids are ignored.
    void RemoveOnEventTriggered(int id);
    std::size_t OnEventTriggeredCount() const { return onEventTriggered.size(); }

    // Records the name as raised and calls every listener with it.
    void TriggerEvent(const std::string& eventName);
    // The recorded flag, cleared by the call (the event is consumed); false for a name never
    // raised, which is not recorded.
    bool CheckTriggerEvent(const std::string& eventName);
    void CleanTriggerEvents() { triggeredEvents.clear(); }

    // ((size - 1) * 0.5, 0, (size - 1) * 0.5).
    glm::vec3 GetCenterOffset() const;
    // Listens to every 3D model part of the renderer (again: kinds that swap their model call it).
    void RefreshNodeRenderer();

    // INode
    Node* Get() override { return this; }
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    std::shared_ptr<NodeData> GetNodeData() const { return data; }
    Brasswick::Engine::GameObject* GetPivot() const override { return pivot; }
    // The object the model turns on; the commander sets its cosmetic model here.
    void SetPivot(Brasswick::Engine::GameObject* value) { pivot = value; }
    Grids::GridNode* GetGridNode() const override;
    void SetGridNode(Grids::GridNode* gridNode) override;
    std::vector<Grids::GridNode*> GetGridNodes() const override;
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* gridNode) const override;
    // Throw std::logic_error when the node has no record.
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& position) override;
    int GetSize() const override { return size; }
    // The renderer taken at creation and preparation; until then, the one on the object.
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const override;
    // Into the registry's room items and nodes.
    void RefreshSearch() override;
    // Out of both, and off every model part.
    void Despawn() override;
    // The node's own scene node, whatever the name.
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const override;
    glm::vec3 GetCenterPosition() const override;

    // Preparation: renderer again, pivot, world position, registry, model parts.
    void Prepare() override;
    // Initialisation: the record's owner.
    void Initialize() override;

    // IRoomItem: Activate binds the Grid_1x1 cell nearest to the position; Deactivate clears it
    // and keeps the position.
    void BeforeActivate() override {}
    void Activate() override;
    void Deactivate() override;

    // Side of the square footprint in cells.
    int size = 1;
    // The highlight shown while the entity is a target of the current objective; not saved. Weak:
    // the effect is destroyed by the action that takes the marks down.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxDestroyObjective;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ModelListener {
        Brasswick::Rendering::NodeRenderer3DModel* model;
        std::shared_ptr<const Brasswick::Engine::Lifetime> lifetime;
        int id;
    };
    void DropModelListeners();
    NodeData& RequireData(std::string_view what) const;

    std::shared_ptr<NodeData> data;
    Brasswick::Engine::ObjectRef<NodeHUD> hud;
    // Kept once found, but a handle: the component may be destroyed before this node is.
    Brasswick::Engine::ObjectRef<Saves::UniqueId> uniqueId;
    Brasswick::Rendering::NodeRenderer3D* nodeRenderer = nullptr;
    Brasswick::Engine::GameObject* pivot = nullptr;
    std::string pivotPath;
    std::map<std::string, bool, std::less<>> triggeredEvents;
    std::vector<std::pair<int, EventListener>> onEventTriggered;
    int nextListenerId = 1;
    std::vector<ModelListener> modelListeners;
};

} // namespace Cindral::Dungeon::Entities
