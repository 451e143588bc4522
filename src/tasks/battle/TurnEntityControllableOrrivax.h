#pragma once

#include "tasks/battle/TurnEntityControllable.h"

#include <cstdint>

namespace Cindral::Dungeon::Battle {

// One of the star-god boss's turn entries: the boss plays three per full turn, each for one of
// its actions; the entry says which. It makes no turn tasks of its own.
class TurnEntityControllableOrrivax : public TurnEntityControllable {
public:
    enum class TYPE : std::int32_t { SPAWN_FIREBALL_STATIC = 0, ATTACK = 1, SPAWN_FIREBALL_MOVEABLE = 2 };

    using TurnEntityControllable::TurnEntityControllable;

    TYPE type = TYPE::SPAWN_FIREBALL_STATIC;

    // Shown in the turn order only once the boss it is bound to has been woken.
    bool DisplayInTimeline() const override;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Battle
