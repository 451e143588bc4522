#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// Read only by skill texts. A holder keeps at most one.
class BuffFastXP : public BuffClass<BuffFastXP>, public virtual IBuffSingleton {
public:
    int xpPercentToAdd = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
