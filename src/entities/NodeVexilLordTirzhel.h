#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Tirzhel's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its activation and fallen Raggants come with the lords work.
class NodeVexilLordTirzhel : public NodeControllableCollectable {
public:
    NodeVexilLordTirzhel();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
