#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// Shortens the scanner skill's cooldown (the enhancement rule of the cooldown behaviours). A
// holder keeps at most one.
class BuffEnhancedScanner : public BuffClass<BuffEnhancedScanner>, public virtual IBuffSingleton {
public:
    int cooldownReduction = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
