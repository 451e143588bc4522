#pragma once

#include "blackbox/GameEffectItem.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Grants the mission modifier of an awakening level: added while the mission holds fewer
// modifiers than the level.
class GameEffectDungeonAwakeAddModifier : public GameEffectItem<std::shared_ptr<Exploration::DungeonModifier>> {
public:
    GameEffectDungeonAwakeAddModifier(std::shared_ptr<Exploration::DungeonModifier> item, Exploration::AWAKE_LEVEL level)
        : GameEffectItem(std::move(item)), level(level)
    {
    }

    void Apply() override;

private:
    Exploration::AWAKE_LEVEL level;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
