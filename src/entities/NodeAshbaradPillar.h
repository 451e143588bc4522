#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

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

    // Its own death and disintegration (ActionNodeAshbaradPillarKilled, ActionNodeAshbaradPillarDisintegrate),
    // asked for by name until the object is a destroyable.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill();
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate();
};

} // namespace Cindral::Dungeon::Entities
