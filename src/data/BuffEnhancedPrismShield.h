#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// Shortens the prism shield skill's cooldown (the enhancement rule); the prism field skill adds
// `strength` to each shield it hands out. A holder keeps at most one.
class BuffEnhancedPrismShield : public BuffClass<BuffEnhancedPrismShield>, public virtual IBuffSingleton {
public:
    int cooldownReduction = 1;
    int strength = 2;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
