#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// When the holder's state is refreshed, enemies within `radius` of it that were never in the main
// data-net have their life revealed. A holder keeps at most one.
class BuffOthrinTech : public BuffClass<BuffOthrinTech>, public virtual IBuffSingleton {
public:
    float radius = 0.0f;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
