#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Read only by its texts.
class BuffUlmarothDefenseProtocol : public BuffClass<BuffUlmarothDefenseProtocol> {
public:
    int armorPhys = 0;
    int armorEner = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
