#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Raises by `toAdd` the per-turn use limit of the holder's equipment items, where one is set.
class BuffEquipmentLimitUsePerTurn : public BuffClass<BuffEquipmentLimitUsePerTurn> {
public:
    int toAdd = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
