#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Added to the holder's physical skill damage.
class BuffPhysicalDamage : public BuffClass<BuffPhysicalDamage> {
public:
    int damageAdded = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
