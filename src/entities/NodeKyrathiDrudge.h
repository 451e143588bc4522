#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class KyrathiDrudge;

// The node of the rival sect's servant: a unit, under the kind's own class.
class NodeKyrathiDrudge : public NodeControllable, public INodeSetupable<KyrathiDrudge> {
public:
    NodeKyrathiDrudge();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiDrudge* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
