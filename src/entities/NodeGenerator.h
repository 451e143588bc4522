#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class Generator;
class NodeGeneratorData;

// The node of the shield generator, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeGenerator : public NodeMapObject<NodeGenerator, NodeGeneratorData, Generator> {
public:
    static constexpr const char* nodeName = "NodeGenerator";

    NodeGenerator();
    ~NodeGenerator() override;

    std::shared_ptr<NodeGeneratorData> GetNodeGeneratorData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
