#pragma once

#include "entities/INodeContainer.h"
#include "entities/INodeSaveable.h"
#include "entities/IPlatform.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class PlatformData;

// What the platforms of a battle room share, in its least form: their cell coordinates, the nodes
// they carry and, through their saved record, their position and covered cells. Saved with the
// battle as that one record; each kind hands out its own loader.
class Platform : public Brasswick::Engine::Component,
                 public Brasswick::Triggers::IPreparable,
                 public INodeContainer,
                 public IPlatform,
                 public virtual INodeSaveable {
public:
    // The world cell positions the platform covered when it was set up.
    std::vector<glm::vec3> gridNodeCoordinates;
    // Set up from the placement: the full turns at which it acts by itself, and whether it acts
    // when the squad enters the room.
    std::vector<int> autoExecuteAtFullTurns;
    bool autoExecuteWhenEnterRoom = false;

    // Scene field: "nodeContainer" (path of the object below this one that carries what stands
    // on the platform; none: this object).
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    Brasswick::Engine::GameObject* GetNodeContainer() const;

    // The platform data setup from its placement's settings.
    void Setup(std::vector<int> autoExecuteAtFullTurns, bool autoExecuteWhenEnterRoom);

    // No tasks yet.
    std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::Task> Initialize() override { return nullptr; }
    bool CanBeActivated() const override { return false; }
    std::shared_ptr<Blackbox::Tasks::ITask> Activate() override { return nullptr; }

    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override { return gridNodeCoordinates; }
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    // The saved position.
    glm::vec3 GetPosition() const override;

    // Joins the saved entities; leaves them when destroyed.
    void Prepare() override;

    // INodeContainer: the nodes it carries that are still alive, in the order they were added.
    std::vector<Node*> GetNodes() const override;
    Brasswick::Engine::GameObject* GetContainer() const override { return GetNodeContainer(); }
    void Add(Node* node) override;
    void Remove(Node* node) override;

    // ISaveable: the kind's record at index 0; a loaded record of another class is refused with
    // an error and the platform keeps its own.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }

    // INodeSaveable: no entity and no injector; the loader is the kind's.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override;

    // The kind's record, never null.
    virtual PlatformData& GetPlatformData() const = 0;
    virtual std::shared_ptr<PlatformData> GetRecord() const = 0;
    // The loaded record takes over from the held one, then replaces it; false, changing nothing,
    // when it is not of the kind's class.
    virtual bool SetRecord(const std::shared_ptr<PlatformData>& record) = 0;

private:
    std::string nodeContainer;
    std::vector<Brasswick::Engine::ObjectRef<Node>> nodes;
};

} // namespace Cindral::Dungeon::Entities
