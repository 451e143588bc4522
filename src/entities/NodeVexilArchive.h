#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilArchive;
class NodeVexilArchiveData;

// The node of the enemy archive, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilArchive : public NodeMapObject<NodeVexilArchive, NodeVexilArchiveData, VexilArchive> {
public:
    static constexpr const char* nodeName = "NodeVexilArchive";

    NodeVexilArchive();
    ~NodeVexilArchive() override;

    std::shared_ptr<NodeVexilArchiveData> GetNodeVexilArchiveData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
