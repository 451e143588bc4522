#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Quthran's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its activation comes with the lords work.
class NodeVexilLordQuthran : public NodeControllableCollectable {
public:
    NodeVexilLordQuthran();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
