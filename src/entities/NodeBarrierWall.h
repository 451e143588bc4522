#pragma once

#include "entities/NodeMapObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class BarrierWall;
class NodeBarrierWallData;

// A barrier wall placed in a battle room, in its least form: a laser barrier that raises a wall
// across its span. Here: a map object beside its Node, saved with the battle (its record, then the
// Node's).
//
// Scene fields: "isEnable", "autoExecute" (bools, default false).
class NodeBarrierWall : public NodeMapObject<NodeBarrierWall, NodeBarrierWallData, BarrierWall> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    static constexpr const char* nodeName = "NodeBarrierWall";

    NodeBarrierWall();
    ~NodeBarrierWall() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // The parts the span preview lays out, by their paths below this object (scene fields of the
    // same names); empty when not authored.
    std::string objectCollider;
    std::string rightFence;
    std::string leftFence;
    std::string containerLaser;
    std::string wallObstacle;

    std::shared_ptr<NodeBarrierWallData> GetNodeBarrierWallData() const { return data; }

    // The node's registry entries, then the barrier walls and the saved entities: joined when
    // initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;
};

} // namespace Cindral::Dungeon::Entities
