#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// Shortens the healing claw's cooldown and raises both bounds of the repair skills' value by
// `healIncrease` (the enhancement rule). A holder keeps at most one.
class BuffEnhancedRepair : public BuffClass<BuffEnhancedRepair>, public virtual IBuffSingleton {
public:
    int cooldownReduction = 1;
    int healIncrease = 2;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
