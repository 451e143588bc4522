#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

class IEquipment;

// The holder's weapon hits deal the top of their damage range. A holder keeps at most one.
class BuffAutoCritical : public BuffClass<BuffAutoCritical>, public virtual IBuffSingleton {
public:
    // True for an item whose commander customisation makes it a weapon; false for no item,
    // an item without one, or a backpack item.
    bool ShouldApply(const IEquipment* equipment) const;
};

} // namespace Cindral::Dungeon::Data
