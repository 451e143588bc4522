#pragma once

#include "platform/serialization/Serializable.h"

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// Base of every dialog action of an event, stored by kind inside events, choices and glyphs
// (and in the mission record's victory actions). It has no fields of its own.
class DungeonEventDialogAction : public Brasswick::Engine::Serializable {
public:
    enum class TYPE : std::int32_t { NEUTRAL = 0, BONUS = 1, MALUS = 2, FIGHT = 3, DAMAGED = 4, CINEMATIC = 5 };
    enum class ROOMTILE_REVEAL : std::int32_t { NONE = 0, ALL = 1, NEIGHBORS = 2 };

    virtual int GetPriorityLevel() const = 0;
    virtual TYPE GetActionType() const = 0;
};

} // namespace Cindral::Dungeon::Exploration
