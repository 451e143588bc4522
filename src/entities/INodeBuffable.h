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
};

} // namespace Cindral::Dungeon::Entities
