#pragma once

#include "entities/NodeSpawner.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeRenderer3DModelSarcophagus;
class Sarcophagus;
class NodeSarcophagusData;

// The sarcophagus: it releases one enemy unit (its record's override, else the mission's choice),
// which walks out of it to the cell under its "spawnPosition" anchor; it executes while that cell
// is walkable. Its model is the opening coffin found among its children.
class NodeSarcophagus : public NodeSpawner<NodeSarcophagus, NodeSarcophagusData, Sarcophagus> {
public:
    static constexpr const char* nodeName = "NodeSarcophagus";

    NodeSarcophagus();
    ~NodeSarcophagus() override;

    std::shared_ptr<NodeSarcophagusData> GetNodeSarcophagusData() const { return data; }
    NodeRenderer3DModelSarcophagus* GetModel() const { return model.Get(); }

    void Prepare() override;

    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    Check CanExecute() const override;
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    const char* KindName() const override { return "Sarcophagus"; }
    const char* AnchorField() const override { return "spawnPosition"; }

private:
    Brasswick::Engine::ObjectRef<NodeRenderer3DModelSarcophagus> model;
};

} // namespace Cindral::Dungeon::Entities
