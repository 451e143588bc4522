#pragma once

#include "entities/INodePlayable.h"
#include "entities/NodeControllableHacker.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// A troop of the player's: a collector that may not collect (cap 0), playable, paying no
// tactical points for extra moves. Its record is a NodeControllableTroopData (or a kind's
// subclass of it); metal and its aiming points follow its kind's row.
class NodeControllableTroop : public NodeControllableHacker, public virtual INodePlayable {
public:
    // The record's translated name term.
    std::string GetName() const override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
