#pragma once

#include "entities/NodeVexilSkillOwner.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeVexilArchiveData;
class VexilArchive;

// The enemy archive, beside its Node: a skill-owning map object saved with the battle (its record,
// then the Node's), set up from its entity.
class NodeVexilArchive : public NodeVexilSkillOwner<NodeVexilArchive, NodeVexilArchiveData, VexilArchive> {
public:
    static constexpr const char* nodeName = "NodeVexilArchive";
    static constexpr const char* kindName = nodeName;

    NodeVexilArchive();
    ~NodeVexilArchive() override;

    std::shared_ptr<NodeVexilArchiveData> GetNodeVexilArchiveData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
