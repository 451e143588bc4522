#pragma once

#include "entities/NodeMapObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class Barrier;
class NodeBarrierData;

// A laser barrier placed in a battle room, in its least form. Here: a map object beside its Node,
// saved with the battle (its record, then the Node's).
//
// Scene fields: "isEnable", "autoExecute" (bools, default false).
class NodeBarrier : public NodeMapObject<NodeBarrier, NodeBarrierData, Barrier> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override;

    static constexpr const char* nodeName = "NodeBarrier";

    NodeBarrier();
    ~NodeBarrier() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // The parts the span preview lays out, by their paths below this object (scene fields of the
    // same names); empty when not authored.
    std::string objectCollider;
    std::string rightFence;
    std::string leftFence;
    std::string containerLaser;

    std::shared_ptr<NodeBarrierData> GetNodeBarrierData() const { return data; }

    // The node's registry entries, then the barriers and the saved entities: joined when
    // initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;
};

} // namespace Cindral::Dungeon::Entities
