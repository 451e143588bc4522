#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy's Raggant melee unit's node, in its least form. Here: a unit that yields cognition
// points, under the kind's own class, which buff constraints look for; its sounds and target line
// come with the Raggant work.
class NodeVexilRaggant : public NodeControllableCollectable {
public:
    NodeVexilRaggant();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
