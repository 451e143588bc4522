#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilComputer;
class NodeVexilComputerData;

// The node of the enemy computer, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilComputer : public NodeMapObject<NodeVexilComputer, NodeVexilComputerData, VexilComputer> {
public:
    static constexpr const char* nodeName = "NodeVexilComputer";

    NodeVexilComputer();
    ~NodeVexilComputer() override;

    std::shared_ptr<NodeVexilComputerData> GetNodeVexilComputerData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
