#pragma once

#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class KyrathiDrudge;

// The node of the rival sect's servant: a playable unit under the kind's own class, with no
// cognition points of its own.
class NodeKyrathiDrudge : public NodeControllable, public virtual INodePlayable, public INodeSetupable<KyrathiDrudge> {
public:
    NodeKyrathiDrudge();

    // The record's translated name term.
    std::string GetName() const override { return NodeControllable::GetName(); }

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiDrudge* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
