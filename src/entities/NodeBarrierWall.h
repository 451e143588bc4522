#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Entities {

class BarrierWall;
class NodeBarrierWallData;
class NodeBarrierWallFence;

// A barrier wall beside its Node: a laser barrier that also raises a solid wall along its line
// while it is on. Its fences stand half a cell beyond the line's ends; it has no loop sound,
// changes walkability without re-scanning cells, and once it switches by itself the battle runs
// it at every new full turn rather than the per-turn rule.
// Saved with the battle (its record, then the Node's).
//
// Scene fields: "player" (the side asset); the parts by their paths below this object:
// "leftFence", "rightFence" (each holding a NodeBarrierWallFence), "containerLaser" (the object
// holding the laser's lines), "wallObstacle" (the wall shown while on), "objectCollider" (the
// wall's collider, sized to the line); "isEnable", "autoExecute" (bools, default false).
class NodeBarrierWall : public NodeMapObject<NodeBarrierWall, NodeBarrierWallData, BarrierWall>,
                        public Brasswick::Triggers::IPreparable,
                        public virtual INodeInteractive,
                        public virtual INodeAwakable {
public:
    static constexpr const char* nodeName = "NodeBarrierWall";
    static constexpr const char* START_EVENT = "event:/SFX/BARRIER/M_BARRIER_START";
    static constexpr const char* STOP_EVENT = "event:/SFX/BARRIER/M_BARRIER_STOP";

    NodeBarrierWall();
    ~NodeBarrierWall() override;

    std::shared_ptr<NodeBarrierWallData> GetNodeBarrierWallData() const { return data; }

    std::shared_ptr<Player> player;
    // Found when prepared; null when not authored or not found.
    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }
    NodeBarrierWallFence* GetLeftFence() const { return leftFence.Get(); }
    NodeBarrierWallFence* GetRightFence() const { return rightFence.Get(); }
    Brasswick::Engine::GameObject* GetContainerLaser() const { return containerLaser.Get(); }
    Brasswick::Engine::GameObject* GetWallObstacle() const { return wallObstacle.Get(); }
    Brasswick::Engine::GameObject* GetObjectCollider() const { return objectCollider.Get(); }

    // The authored paths of the parts (empty when not authored).
    std::string objectColliderPath;
    std::string rightFencePath;
    std::string leftFencePath;
    std::string containerLaserPath;
    std::string wallObstaclePath;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Setup(BarrierWall* entity) override;
    // Finds its parts and model, collapses the laser and hides the wall. A missing fence, laser,
    // laser line or wall is warned about once, naming the wall; the rest works without it.
    void Prepare() override;
    // Registered and its record bound to it.
    void Initialize() override;
    // The Node's registry entries, then the interactive objects, the awakables, the saved
    // entities and the barrier walls; despawning leaves the same.
    void RefreshSearch() override;
    void Despawn() override;

    // The laser opens out in 0.3 s, the wall shows, the fences light up and the start sound plays.
    void Enable();
    // The laser folds away in 0.3 s, the wall hides, the fences go dark and the stop sound plays.
    void Disable();

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // INodeInteractive: as the laser barrier's, except that the per-turn rule never runs it.
    bool IsActive() const override;
    bool GetDisable() const override;
    void SetDisable(bool value) override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    std::function<bool(INodeInteractive*)> CanExecute() const override;
    bool CanDisable() const override { return true; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override;
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override;
    bool AutoExecuteWhenEnterRoom() const override;
    bool GetHasAutoExecuteWhenEnterRoom() const override;
    void SetHasAutoExecuteWhenEnterRoom(bool value) override;
    int GetNbFullTurnSinceAwake() const override;
    void SetNbFullTurnSinceAwake(int value) override;
    int GetAutoExecuteEveryXTurn() const override { return -1; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override;
    int GetCurrentExecution() const override;
    void IncreaseCurrentExecution() override;
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return true; }
    bool NeedEnableOnFirstExecution() const override { return false; }

    // INodeAwakable: the record's awake state and level; no tasks.
    bool IsAwake() const override;
    void SetAwake(bool value) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

private:
    std::string Describe() const;

    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
    Brasswick::Engine::ObjectRef<NodeBarrierWallFence> leftFence;
    Brasswick::Engine::ObjectRef<NodeBarrierWallFence> rightFence;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerLaser;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> wallObstacle;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> objectCollider;
};

} // namespace Cindral::Dungeon::Entities
