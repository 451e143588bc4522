#pragma once

#include "entities/INodeAttributable.h"
#include "entities/INodePlayer.h"

namespace Cindral::Dungeon::Data {
class BuffContainer;
}

namespace Cindral::Dungeon::Entities {

// An entity that holds buffs; it can always be asked for its side.
class INodeBuffable : public virtual INodeAttributable, public virtual INodePlayer {
public:
    virtual Data::BuffContainer& GetBuffs() = 0;
    // The container, or null when the entity has none to give (a unit without its record).
    virtual Data::BuffContainer* FindBuffs() { return &GetBuffs(); }
};

} // namespace Cindral::Dungeon::Entities
