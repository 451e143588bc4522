#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// An enemy lord's node, in its least form. Here: a unit that yields cognition points, under the
// kind's own class, which the lord lookups look for; the rest comes with the lords work.
class NodeVexilLord : public NodeControllableCollectable {
public:
    NodeVexilLord();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
