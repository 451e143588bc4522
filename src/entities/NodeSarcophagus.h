#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class Sarcophagus;
class NodeSarcophagusData;

// The node of the sarcophagus, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeSarcophagus : public NodeMapObject<NodeSarcophagus, NodeSarcophagusData, Sarcophagus> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* nodeName = "NodeSarcophagus";

    NodeSarcophagus();
    ~NodeSarcophagus() override;

    std::shared_ptr<NodeSarcophagusData> GetNodeSarcophagusData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
