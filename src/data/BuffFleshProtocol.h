#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// While the weapon spirit of the skill's item is angry, the skill deals the sum of `nbDamage`
// over the held flesh protocols in addition.
class BuffFleshProtocol : public BuffClass<BuffFleshProtocol> {
public:
    int nbDamage = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
