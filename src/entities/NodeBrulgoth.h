#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class Brulgoth;

// The node of the Brulgoth troop: a unit, under the kind's own class.
class NodeBrulgoth : public NodeControllable, public INodeSetupable<Brulgoth> {
public:
    NodeBrulgoth();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(Brulgoth* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
