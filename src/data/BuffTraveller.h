#pragma once

#include "data/Buff.h"
#include "data/IBuffConditionnal.h"

namespace Cindral::Dungeon::Data {

// A commander's discipline for travelling light: it takes only on a commander that carries no ranged weapon.
class BuffTraveller : public BuffClass<BuffTraveller>, public virtual IBuffConditionnal {
public:
    // True for a commander none of whose items is a ranged weapon part; false for any other
    // node or none.
    bool ShouldApply(Entities::INodeBuffable* node) override;
};

} // namespace Cindral::Dungeon::Data
