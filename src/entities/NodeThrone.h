#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/Node.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Collider;
}

namespace Cindral::Dungeon::Entities {

class IEntity;
class IEntityControllable;
class NodeThroneData;
class Throne;

// A boss lord's throne. A lord sits on it from the battle's start (seated when the throne is
// initialised: shown, but no unit of the battle, outside the turn order and saved only as the
// record's id of it); executing the throne sets the lord loose. An object that releases enemy
// units like the others (woken by the awakening gauge, executed by the interactive-object tasks
// within its limit, saved with the battle), but one that never executes on a gauge rise or at
// listed full turns, always may execute, and is executed on its own after the objects a
// trigger-all executes together. The collider over its seat blocks the seat's cells until the
// first execution and marks where the lord sits.
//
// Scene fields: "player" (the side asset), "colliderNotWalkableSpawn" (path of the object below
// this one holding the seat's collider; required).
class NodeThrone : public Node,
                   public INodeSetupable<Throne>,
                   public virtual INodeInteractive,
                   public virtual INodeAwakable,
                   public virtual INodeSaveable {
public:
    using Check = std::function<bool(INodeInteractive*)>;

    NodeThrone();
    ~NodeThrone() override;

    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(Throne* entity) override;

    std::shared_ptr<NodeThroneData> GetNodeThroneData() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // A throne without its seat's collider is a content error naming the object.
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    // The collider over the seat that keeps its cells blocked until the first execution; null
    // when none is authored or it has been removed.
    Brasswick::Engine::Collider* GetColliderNotWalkableSpawn() const;

    // The seated lord, held across frames: the node reads null once its object is gone.
    Node* GetSpawnedNode() const { return spawnedNode.Get(); }
    const std::shared_ptr<IEntityControllable>& GetSpawnedEntity() const { return spawnedEntity; }
    void SetSpawned(Node* node, std::shared_ptr<IEntityControllable> entity);
    void ClearSpawned();

    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }

    // The node's registry entries, then the interactives, the awakables, the saved objects and
    // the thrones (left in the same order).
    void RefreshSearch() override;
    void Despawn() override;

    // INodeInteractive
    bool IsActive() const override;
    bool GetDisable() const override;
    void SetDisable(bool value) override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    Check CanExecute() const override;
    bool CanDisable() const override { return false; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override;
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override;
    bool AutoExecuteWhenEnterRoom() const override;
    bool GetHasAutoExecuteWhenEnterRoom() const override;
    void SetHasAutoExecuteWhenEnterRoom(bool value) override;
    int GetNbFullTurnSinceAwake() const override;
    void SetNbFullTurnSinceAwake(int value) override;
    int GetAutoExecuteEveryXTurn() const override;
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override;
    int GetCurrentExecution() const override;
    void IncreaseCurrentExecution() override;
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return true; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return true; }

    // INodeAwakable
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

    // ISaveable: its record at index 0; a loaded record of another class is refused with an error.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return GetNodeThroneData() != nullptr; }

    // INodeSaveable: its loader only.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

private:
    std::shared_ptr<Player> player;
    std::shared_ptr<IEntity> entityOwner;
    std::string colliderNotWalkableSpawn;
    Brasswick::Engine::ObjectRef<Node> spawnedNode;
    std::shared_ptr<IEntityControllable> spawnedEntity;
};

} // namespace Cindral::Dungeon::Entities
