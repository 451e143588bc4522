#pragma once

#include "entities/IEntity.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// A unit's content entity.
class IEntityControllable : public virtual IEntity {
public:
    virtual INodeControllable* GetNodeControllable() const = 0;
    // The kind's name; only after setup or spawn (throws std::logic_error before).
    virtual std::string GetName() const = 0;
    // Footprint size of the reference definition; throws std::logic_error without one.
    virtual int GetSize() const = 0;
};

} // namespace Cindral::Dungeon::Entities
