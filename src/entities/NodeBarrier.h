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

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class Barrier;
class NodeBarrierData;
class NodeBarrierFence;

// A laser barrier beside its Node: while its laser is on it closes a straight line of cells
// (its record's GetUnwalkableNodes), its laser stretched between two fences that stand one cell
// beyond the line's ends. From its first execution on it switches itself on and off on a cycle
// of full turns; content can trigger it as any interactive object. Its two ambient loops are
// shared out over every barrier: successive switch-ons alternate between them.
// Saved with the battle (its record, then the Node's).
//
// Scene fields: "player" (the side asset); the parts by their paths below this object:
// "leftFence", "rightFence" (each holding a NodeBarrierFence), "containerLaser" (the object
// holding the laser's lines), "objectCollider" (never moved by the barrier itself);
// "isEnable", "autoExecute" (bools, default false).
class NodeBarrier : public NodeMapObject<NodeBarrier, NodeBarrierData, Barrier>,
                    public Brasswick::Triggers::IPreparable,
                    public virtual INodeInteractive,
                    public virtual INodeAwakable {
public:
    static constexpr const char* nodeName = "NodeBarrier";
    static constexpr const char* START_EVENT = "event:/SFX/BARRIER/M_BARRIER_START";
    static constexpr const char* STOP_EVENT = "event:/SFX/BARRIER/M_BARRIER_STOP";
    static constexpr const char* LOOP_1_EVENT = "event:/SFX/BARRIER/M_BARRIER_laser_Loop_1";
    static constexpr const char* LOOP_2_EVENT = "event:/SFX/BARRIER/M_BARRIER_laser_Loop_2";
    static constexpr float kLaserDuration = 0.3f;
    static constexpr float kLoopFadeIn = 0.5f;
    static constexpr float kLoopFadeOut = 1.0f;

    // Which loop the next switch-on starts (0: the first), shared by every barrier.
    static inline int sfxLoopIndex = 0;

    NodeBarrier();
    ~NodeBarrier() override;

    std::shared_ptr<NodeBarrierData> GetNodeBarrierData() const { return data; }

    std::shared_ptr<Player> player;
    // Found when prepared; null when not authored or not found.
    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }
    NodeBarrierFence* GetLeftFence() const { return leftFence.Get(); }
    NodeBarrierFence* GetRightFence() const { return rightFence.Get(); }
    Brasswick::Engine::GameObject* GetContainerLaser() const { return containerLaser.Get(); }
    Brasswick::Engine::GameObject* GetObjectCollider() const { return objectCollider.Get(); }
    // Made when prepared; empty wrappers (silent) before, or when the sound is unknown.
    Brasswick::Sound::FmodEventInstance& GetSfxLoop1() const { return *sfxLoop1; }
    Brasswick::Sound::FmodEventInstance& GetSfxLoop2() const { return *sfxLoop2; }

    // The authored paths of the parts (empty when not authored).
    std::string objectColliderPath;
    std::string rightFencePath;
    std::string leftFencePath;
    std::string containerLaserPath;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Setup(Barrier* entity) override;
    // Finds its parts and model, collapses the laser and makes its two loops at its position. A
    // missing fence, laser or laser line is warned about once, naming the barrier; the rest
    // works without it.
    void Prepare() override;
    // Registered and its record bound to it.
    void Initialize() override;
    // The Node's registry entries, then the interactive objects, the awakables, the saved
    // entities and the barriers; despawning leaves the same.
    void RefreshSearch() override;
    void Despawn() override;

    // The laser opens out in 0.3 s, the fences light up, the start sound plays on the barrier
    // and the next of the two shared loops starts (0.5 s fade-in).
    void Enable();
    // The laser folds away in 0.3 s, the fences go dark, the stop sound plays and both loops
    // stop (1 s fade-out).
    void Disable();

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    // INodePlayer: the side node of `player`.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // INodeInteractive: active while awake and not switched off; executed on room entry and at
    // every full turn once it switches by itself, as often as asked, together with others,
    // without moving the camera.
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
    // 1 once it switches by itself, else -1.
    int GetAutoExecuteEveryXTurn() const override;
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

protected:
    // Leaves the registry and stops both loops (1 s).
    void OnDestroy() override;

private:
    std::string Describe() const;

    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
    Brasswick::Engine::ObjectRef<NodeBarrierFence> leftFence;
    Brasswick::Engine::ObjectRef<NodeBarrierFence> rightFence;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerLaser;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> objectCollider;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxLoop1;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxLoop2;
};

} // namespace Cindral::Dungeon::Entities
