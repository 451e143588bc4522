#pragma once

#include "entities/NodeVexilSkillOwner.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeVexilComputerData;
class VexilComputer;

// The enemy console, beside its Node: a skill-owning map object saved with the battle (its record,
// then the Node's), set up from its entity.
class NodeVexilComputer : public NodeVexilSkillOwner<NodeVexilComputer, NodeVexilComputerData, VexilComputer> {
public:
    static constexpr const char* nodeName = "NodeVexilComputer";
    static constexpr const char* kindName = nodeName;

    NodeVexilComputer();
    ~NodeVexilComputer() override;

    std::shared_ptr<NodeVexilComputerData> GetNodeVexilComputerData() const { return data; }

protected:
    // Its four aim points, "POINT_HIT_200" to "POINT_HIT_203", at the corners of its footprint.
    void OnInitialize() override;
};

} // namespace Cindral::Dungeon::Entities
