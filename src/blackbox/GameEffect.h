#pragma once

namespace Cindral::Dungeon::Blackbox::GameEffects {

// One change of mission state, made at once when applied.
class GameEffect {
public:
    virtual ~GameEffect() = default;
    virtual void Apply() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
