#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A drone skill its owner holds: how much the drone may collect per turn. A holder keeps at most one.
class BuffOrbdroneExtract : public BuffClass<BuffOrbdroneExtract>, public virtual IBuffSingleton {
public:
    int maxCollectPerTurn = 0;

    int GetMaxCollectPerTurn() const { return maxCollectPerTurn; }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
