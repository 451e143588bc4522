#pragma once

#include "entities/INodeControllable.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// A unit the player commands.
class INodePlayable : public virtual INodeControllable {
public:
    virtual std::string GetName() const = 0;
};

} // namespace Cindral::Dungeon::Entities
