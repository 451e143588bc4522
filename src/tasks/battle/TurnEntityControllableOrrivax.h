#pragma once

#include "tasks/battle/TurnEntityControllable.h"

#include <cstdint>

namespace Cindral::Dungeon::Battle {

// One of the Orrivax boss's turn entries: the boss plays several per full turn, each for one of
// its actions. Here: which action the entry is for; it makes no turn tasks of its own.
class TurnEntityControllableOrrivax : public TurnEntityControllable {
public:
    enum class TYPE : std::int32_t { SPAWN_FIREBALL_STATIC = 0, ATTACK = 1, SPAWN_FIREBALL_MOVEABLE = 2 };

    using TurnEntityControllable::TurnEntityControllable;

    TYPE type = TYPE::SPAWN_FIREBALL_STATIC;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Battle
