#pragma once

#include "entities/NodeLaserBarrier.h"

#include <functional>
#include <memory>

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
class NodeBarrier : public NodeLaserBarrier<NodeBarrier, NodeBarrierData, Barrier, NodeBarrierFence> {
public:
    static constexpr const char* nodeName = "NodeBarrier";
    static constexpr const char* kindName = "Barrier";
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

    // Made when prepared; empty wrappers (silent) before, or when the sound is unknown.
    Brasswick::Sound::FmodEventInstance& GetSfxLoop1() const { return *sfxLoop1; }
    Brasswick::Sound::FmodEventInstance& GetSfxLoop2() const { return *sfxLoop2; }

    // Finds its parts and model, collapses the laser and makes its two loops at its position. A
    // missing fence, laser or laser line is warned about once, naming the barrier; the rest
    // works without it.
    void Prepare() override;

    // The laser opens out in 0.3 s, the fences light up, the start sound plays on the barrier
    // and the next of the two shared loops starts (0.5 s fade-in).
    void Enable();
    // The laser folds away in 0.3 s, the fences go dark, the stop sound plays and both loops
    // stop (1 s fade-out).
    void Disable();

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    // INodeInteractive: also executed at every full turn once it switches by itself.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    std::function<bool(INodeInteractive*)> CanExecute() const override;
    // 1 once it switches by itself, else -1.
    int GetAutoExecuteEveryXTurn() const override;

protected:
    // Leaves the registry and stops both loops (1 s).
    void OnDestroy() override;
    void JoinKindRegistry() override;
    void LeaveKindRegistry() override;

private:
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxLoop1;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxLoop2;
};

} // namespace Cindral::Dungeon::Entities
