#pragma once

#include "blackbox/GameEffect.h"

#include <optional>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Brings a knocked-out unit back: health to `overrideLife`, else half its maximum rounded down,
// at least 1 and at most the maximum; the armour pools stay; then the kind's own revival.
class GameEffectReviveCharacter : public GameEffect {
public:
    GameEffectReviveCharacter(Entities::INodeDestroyable* nodeDestroyable, std::optional<int> overrideLife);

    void Apply() override;

    Entities::INodeDestroyable* nodeDestroyable = nullptr;
    std::optional<int> overrideLife;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
