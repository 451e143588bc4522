#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilTurret;
class NodeVexilTurretData;

// The node of the enemy turret, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilTurret : public NodeMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret> {
public:
    static constexpr const char* nodeName = "NodeVexilTurret";

    NodeVexilTurret();
    ~NodeVexilTurret() override;

    std::shared_ptr<NodeVexilTurretData> GetNodeVexilTurretData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
