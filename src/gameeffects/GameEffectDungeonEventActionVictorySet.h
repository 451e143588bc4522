#pragma once

#include "blackbox/GameEffect.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogAction;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Stores the dialog actions to run once the event's fight is won: the list object itself, so
// the event and the mission share it.
class GameEffectDungeonEventActionVictorySet : public GameEffect {
public:
    explicit GameEffectDungeonEventActionVictorySet(std::shared_ptr<std::vector<std::shared_ptr<Exploration::DungeonEventDialogAction>>> actions)
        : actions(std::move(actions))
    {
    }

    void Apply() override;

private:
    std::shared_ptr<std::vector<std::shared_ptr<Exploration::DungeonEventDialogAction>>> actions;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
