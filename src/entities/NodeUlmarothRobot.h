#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class UlmarothRobot;

// The node of the Ulmaroth robot troop: a unit, under the kind's own class.
class NodeUlmarothRobot : public NodeControllable, public INodeSetupable<UlmarothRobot> {
public:
    NodeUlmarothRobot();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(UlmarothRobot* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
