#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

#include <cstdint>

namespace Cindral::Dungeon::Data {

// The weapon spirit's say on an attack: `CRITICAL` makes it a critical hit at the top of the
// damage range, `HALF` a plain hit at the bottom; `NONE` and `CANCEL` change nothing there.
// A holder keeps at most one.
class BuffVessant : public BuffClass<BuffVessant>, public virtual IBuffSingleton {
public:
    enum class TYPE : std::int32_t { NONE = 0, CANCEL = 1, HALF = 2, CRITICAL = 3 };
    static bool IsValidType(TYPE value)
    {
        return value >= TYPE::NONE && value <= TYPE::CRITICAL;
    }

    TYPE type = TYPE::NONE;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
