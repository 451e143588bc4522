#pragma once

#include "data/BuffPlayerOnly.h"
#include "data/IBuffSingleton.h"

#include <cstdint>

namespace Cindral::Dungeon::Data {

// A side's cut of its cognition income; a side holds at most one. Here: the kind and its
// field; no rule reads it yet.
class BuffPlayerReduceCognition : public BuffClass<BuffPlayerReduceCognition, BuffPlayerOnly>,
                                  public virtual IBuffSingleton {
public:
    enum class TYPE : std::int32_t { DIVIDE_BY_2 = 0, NO_COGNITION = 1 };
    static bool IsValidType(TYPE value);

    TYPE type = TYPE::DIVIDE_BY_2;

    std::shared_ptr<Buff> Clone() const override;
    // A content file's "type" names its asset type, so the field is written as "reduceType".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
