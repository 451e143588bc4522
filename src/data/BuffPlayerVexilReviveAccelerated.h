#pragma once

#include "data/BuffPlayerOnly.h"
#include "data/IBuffSingleton.h"

#include <cstdint>

namespace Cindral::Dungeon::Data {

// Held by the enemy side: downed enemy units reanimate sooner (2 turns with ONE_TURN, 1 with
// TWO_TURN or INSTANT instead of 3), and with INSTANT at once after each action. A side holds
// at most one.
class BuffPlayerVexilReviveAccelerated : public BuffClass<BuffPlayerVexilReviveAccelerated, BuffPlayerOnly>,
                                         public virtual IBuffSingleton {
public:
    enum class TYPE : std::int32_t { ONE_TURN = 0, INSTANT = 1, TWO_TURN = 2 };
    static bool IsValidType(TYPE value);

    TYPE type = TYPE::ONE_TURN;

    std::shared_ptr<Buff> Clone() const override;
    // A content file's "type" names its asset type, so the field is written as "reviveType".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
