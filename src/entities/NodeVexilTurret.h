#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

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

    // Its own death and disintegration (ActionNodeVexilTurretKilled, ActionNodeVexilTurretDisintegrate),
    // asked for by name until the object is a destroyable.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill();
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate();
};

} // namespace Cindral::Dungeon::Entities
