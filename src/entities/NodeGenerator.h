#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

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

    // Its own death and disintegration (ActionNodeGeneratorKilled, ActionNodeGeneratorDisintegrate),
    // asked for by name until the object is a destroyable.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill();
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate();
};

} // namespace Cindral::Dungeon::Entities
