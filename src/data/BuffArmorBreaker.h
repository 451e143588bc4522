#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Data {

// Armour the holder breaks: the sums over its held breakers are what its attacks take off the
// target's energetic and physical armour.
class BuffArmorBreaker : public BuffClass<BuffArmorBreaker> {
public:
    int energyDecrease = 1;
    int physicalDecrease = 1;

    // Lowers the target's energetic armour by `energyDecrease`, then its physical armour by
    // `physicalDecrease`, neither below 0; a target without life is left alone.
    void Apply(Entities::INodeDestroyable* target) const;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
