#pragma once

#include "entities/NodeLaserBarrier.h"

#include <functional>
#include <memory>
#include <string>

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
class NodeBarrierWall : public NodeLaserBarrier<NodeBarrierWall, NodeBarrierWallData, BarrierWall, NodeBarrierWallFence> {
public:
    static constexpr const char* nodeName = "NodeBarrierWall";
    static constexpr const char* kindName = "Barrier wall";
    static constexpr const char* START_EVENT = "event:/SFX/BARRIER/M_BARRIER_START";
    static constexpr const char* STOP_EVENT = "event:/SFX/BARRIER/M_BARRIER_STOP";

    NodeBarrierWall();
    ~NodeBarrierWall() override;

    std::shared_ptr<NodeBarrierWallData> GetNodeBarrierWallData() const { return data; }

    // Found when prepared; null when not authored or not found.
    Brasswick::Engine::GameObject* GetWallObstacle() const { return wallObstacle.Get(); }

    // The authored path of the wall (empty when not authored).
    std::string wallObstaclePath;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Finds its parts and model, collapses the laser and hides the wall. A missing fence, laser,
    // laser line or wall is warned about once, naming the wall; the rest works without it.
    void Prepare() override;

    // The laser opens out in 0.3 s, the wall shows, the fences light up and the start sound plays.
    void Enable();
    // The laser folds away in 0.3 s, the wall hides, the fences go dark and the stop sound plays.
    void Disable();

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    // INodeInteractive: as the laser barrier's, except that the per-turn rule never runs it.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    std::function<bool(INodeInteractive*)> CanExecute() const override;
    int GetAutoExecuteEveryXTurn() const override { return -1; }

protected:
    void JoinKindRegistry() override;
    void LeaveKindRegistry() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> wallObstacle;
};

} // namespace Cindral::Dungeon::Entities
