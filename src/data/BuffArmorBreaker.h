#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Breaks through the target's armour: the holder's hits count that many fewer points of the
// target's physical and energy armour.
class BuffArmorBreaker : public BuffClass<BuffArmorBreaker> {
public:
    int physicalDecrease = 0;
    int energyDecrease = 0;

    std::shared_ptr<Buff> Clone() const override;
    // "physicalDecrease" and "energyDecrease" after the buff's own.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
