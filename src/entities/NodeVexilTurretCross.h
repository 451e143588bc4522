#pragma once

#include "entities/NodeMapObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class VexilTurretCross;
class NodeVexilTurretCrossData;

// The node of the enemy cross turret, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilTurretCross : public NodeMapObject<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross> {
public:
    static constexpr const char* nodeName = "NodeVexilTurretCross";

    NodeVexilTurretCross();
    ~NodeVexilTurretCross() override;

    std::shared_ptr<NodeVexilTurretCrossData> GetNodeVexilTurretCrossData() const { return data; }

    // Its own death and disintegration (ActionNodeVexilTurretCrossKilled, ActionNodeVexilTurretCrossDisintegrate),
    // asked for by name until the object is a destroyable.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill();
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate();

    // The four weapon objects the placement preview shows or hides, by their paths below this
    // object (scene fields of the same names); empty when not authored.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    std::string weaponTop;
    std::string weaponRight;
    std::string weaponBottom;
    std::string weaponLeft;
};

} // namespace Cindral::Dungeon::Entities
