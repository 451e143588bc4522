#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A drone skill its owner holds: the hit the drone deals to a foe it follows. A holder keeps at most one.
class BuffOrbdroneAttack : public BuffClass<BuffOrbdroneAttack>, public virtual IBuffSingleton {
public:
    int nbDamage = 0;

    int GetNbDamage() const { return nbDamage; }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
