#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class AshbaradPillar;
class NodeAshbaradPillarData;

// The node of the lord Ashbarad's pillar, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeAshbaradPillar : public NodeMapObject<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar> {
public:
    static constexpr const char* nodeName = "NodeAshbaradPillar";

    NodeAshbaradPillar();
    ~NodeAshbaradPillar() override;

    std::shared_ptr<NodeAshbaradPillarData> GetNodeAshbaradPillarData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
