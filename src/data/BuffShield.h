#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A shield that absorbs the points of hits on its holder and on the allies near it, until
// `shieldAmount` is spent. Held copies last until the timeline takes them away. A holder keeps
// at most one. Here: its two saved values; whom it protects comes with the target search.
class BuffShield : public BuffClass<BuffShield>, public virtual IBuffSingleton {
public:
    // Points it can still absorb.
    int shieldAmount = 0;
    // How far from its holder it protects.
    float shieldRange = 0.0f;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
