#pragma once

#include "data/Buff.h"
#include "data/IBuffConditionnal.h"

namespace Cindral::Dungeon::Data {

// A commander's discipline that takes only on a commander that carries no melee weapon.
class BuffArdelionBuff : public BuffClass<BuffArdelionBuff>, public virtual IBuffConditionnal {
public:
    // True for a commander none of whose items is a melee weapon part; false for any other
    // node or none.
    bool ShouldApply(Entities::INodeBuffable* node) override;
};

} // namespace Cindral::Dungeon::Data
