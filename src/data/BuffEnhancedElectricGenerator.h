#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// No rule reads it yet. A holder keeps at most one.
class BuffEnhancedElectricGenerator : public BuffClass<BuffEnhancedElectricGenerator>, public virtual IBuffSingleton {
public:
    int cognitionReduction = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
