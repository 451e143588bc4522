#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/Node.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class MitesTrap;
class NodeMitesTrapData;

// A swarm trap on the grid: it releases a swarm on its own cell when executed, and swarms of the
// enemy AI come back to it to be refilled. An object that releases enemy units like the others
// (woken by the awakening gauge, executed by the interactive-object tasks within its limit, saved
// with the battle), on its own cell rather than an anchor; it executes while no living unit
// stands on that cell. Its model takes the `Open` and `Close` triggers; the trap search aims at
// its hit points.
//
// Scene field: "player" (the side asset).
class NodeMitesTrap : public Node,
                      public INodeSetupable<MitesTrap>,
                      public virtual INodeInteractive,
                      public virtual INodeAwakable,
                      public virtual INodeSaveable {
public:
    using Check = std::function<bool(INodeInteractive*)>;

    NodeMitesTrap();
    ~NodeMitesTrap() override;

    std::shared_ptr<NodeMitesTrapData> GetNodeMitesTrapData() const;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(MitesTrap* entity) override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }
    // Its model's attachment points named with "_HIT_", in order.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const;

    // The node's registry entries, then the interactives, the awakables, the traps and the saved
    // objects (left in the same order).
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
    bool AutoExecuteWhenAwakeGaugeIncreased() const override;
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override;
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override;
    bool AutoExecuteWhenEnterRoom() const override;
    bool GetHasAutoExecuteWhenEnterRoom() const override;
    void SetHasAutoExecuteWhenEnterRoom(bool value) override;
    int GetNbFullTurnSinceAwake() const override;
    void SetNbFullTurnSinceAwake(int value) override;
    int GetAutoExecuteEveryXTurn() const override;
    std::vector<int> GetAutoExecuteAtTurns() const override;
    int GetMaxExecution() const override;
    int GetCurrentExecution() const override;
    void IncreaseCurrentExecution() override;
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return true; }
    bool CanBeTriggeredSimultaneously() const override { return true; }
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
    bool IsSaveable() const override { return GetNodeMitesTrapData() != nullptr; }

    // INodeSaveable: after a reload the trap is its injected record alone.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

private:
    std::shared_ptr<Player> player;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
