#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Sethnar's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its sarcophagi come with the lords work.
class NodeVexilLordSethnar : public NodeControllableCollectable {
public:
    NodeVexilLordSethnar();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
