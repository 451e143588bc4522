#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class VexilWarrior;

// The enemy warrior's node, in its least form.
class NodeVexilWarrior : public NodeControllable, public INodeSetupable<VexilWarrior> {
public:
    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilWarrior* entity) override;
};

} // namespace Cindral::Dungeon::Entities
