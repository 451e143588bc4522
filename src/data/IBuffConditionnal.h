#pragma once

#include "data/IBuff.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Data {

// A buff with a condition of its own: asked by the add task after the constraints and the chance
// roll; false drops the buff.
class IBuffConditionnal : public virtual IBuff {
public:
    virtual bool ShouldApply(Entities::INodeBuffable* node) = 0;
};

} // namespace Cindral::Dungeon::Data
