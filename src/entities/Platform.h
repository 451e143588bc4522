#pragma once

#include "entities/INodeContainer.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSaveable.h"
#include "entities/IPlatform.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class PlatformData;

// What the platforms of a battle room share: a part of the floor that moves during the battle
// and carries what stands on it. Prepared, it moves its bounds meshes out from under itself,
// takes their cells and centre, joins the registry (platforms, containers, saved entities,
// interactive objects) and gets a Node of its own; it belongs to the enemy side and acts as an
// interactive object whose execution is its kind's activation, never limited in count. Saved
// as its one record; each kind hands out its own tasks and loader.
//
// Scene fields: "nodeContainer" (path of the object below this one that carries what stands on
// the platform; none: this object), "boundsContainer" (path of the object below this one whose
// meshes give the platform's cells; none: no cells, never activatable).
class Platform : public Brasswick::Engine::Component,
                 public Brasswick::Triggers::IPreparable,
                 public INodeContainer,
                 public IPlatform,
                 public virtual INodeInteractive,
                 public virtual INodeSaveable {
public:
    Platform();
    ~Platform() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    Brasswick::Engine::GameObject* GetNodeContainer() const;
    Brasswick::Engine::GameObject* GetBoundsContainer() const { return boundsContainer.Get(); }

    // The platform data setup from its placement's settings.
    void Setup(std::vector<int> autoExecuteAtFullTurns, bool autoExecuteWhenEnterRoom);
    // The kind's record, never null.
    virtual PlatformData& GetPlatformData() const = 0;

    // Registration, cells and node (see the class), then the kind's own preparation.
    void Prepare() override;

    // IPlatform
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    // The logical position of the record (for the grid node too: see INode below).
    glm::vec3 GetPosition() const override;

    // INodeContainer: the nodes it carries that are still alive, by their identity.
    std::vector<Node*> GetNodes() const override;
    Brasswick::Engine::GameObject* GetContainer() const override { return GetNodeContainer(); }
    void Add(Node* node) override;
    void Remove(Node* node) override;

    // INode: its own Node; the pivot is the platform. Position writes are ignored.
    Node* Get() override;
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    Brasswick::Engine::GameObject* GetPivot() const override { return GetGameObject(); }
    Grids::GridNode* GetGridNode() const override;
    void SetGridNode(Grids::GridNode* gridNode) override;
    std::vector<Grids::GridNode*> GetGridNodes() const override;
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* gridNode) const override;
    void SetPosition(const glm::vec3& /*position*/) override {}
    int GetSize() const override { return 1; }
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const override;
    void RefreshSearch() override {}
    void Despawn() override {}
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const override;
    glm::vec3 GetCenterPosition() const override;

    // INodePlayer: the enemy side.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override;

    // INodeInteractive: always active and never disabled; its execution is the kind's
    // activation, which the execution count never stops.
    bool IsActive() const override { return true; }
    bool GetDisable() const override { return false; }
    void SetDisable(bool /*value*/) override {}
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    // A new predicate on every call, bound to this platform: whether it can be activated.
    std::function<bool(INodeInteractive*)> CanExecute() const override;
    bool CanDisable() const override { return false; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool /*value*/) override {}
    bool AutoExecuteWhenEnterRoom() const override;
    bool GetHasAutoExecuteWhenEnterRoom() const override { return false; }
    void SetHasAutoExecuteWhenEnterRoom(bool /*value*/) override {}
    int GetNbFullTurnSinceAwake() const override { return 0; }
    void SetNbFullTurnSinceAwake(int /*value*/) override {}
    std::vector<int> GetAutoExecuteAtTurns() const override;
    int GetMaxExecution() const override { return 1; }
    int GetCurrentExecution() const override { return 0; }
    void IncreaseCurrentExecution() override {}
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CanBeTriggeredSimultaneously() const override { return CanBeTriggerSimultaneously(); }
    bool NeedEnableOnFirstExecution() const override { return true; }

    // ISaveable: the kind's record at index 0; a loaded record of another class is refused with
    // an error and the platform keeps its own.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }

    // INodeSaveable: no entity, no injector and nothing after the rescan; the loader is the kind's.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // The kind's answers.
    virtual bool CanBeTriggerSimultaneously() const = 0;

protected:
    void OnDestroy() override;
    // The kind's preparation and its leaving.
    virtual void PrepareKind() {}
    virtual void DestroyKind() {}

    virtual std::shared_ptr<PlatformData> GetRecord() const = 0;
    // The loaded record takes over from the held one, then replaces it; false, changing nothing,
    // when it is not of the kind's class.
    virtual bool SetRecord(const std::shared_ptr<PlatformData>& record) = 0;

private:
    std::string nodeContainer;
    std::string boundsContainerPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> boundsContainer;
    Brasswick::Engine::ObjectRef<Node> node;
    bool registered = false;
};

} // namespace Cindral::Dungeon::Entities
