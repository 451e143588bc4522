#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Actions {

// Brings a unit into the running order: each entry it yields, in that order, takes the override
// initiative when one is given and goes right after the last leading entry at least as high (so
// each sees the ones placed before it). An entry above the current one is marked executed: it
// first plays in the next full turn.
class ActionTurnEntityAdd : public ActionTurnEntity {
public:
    ActionTurnEntityAdd(TurnManager* turnManager, Entities::INodeControllable* nodeControllable, std::optional<int> overrideInitiative = std::nullopt);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    Entities::INodeControllable* nodeControllable;
    std::optional<int> overrideInitiative;
    // Where the last entry went: after betweenA, before betweenB.
    std::shared_ptr<ITurnEntity> betweenA;
    std::shared_ptr<ITurnEntity> betweenB;
};

} // namespace Cindral::Dungeon::Battle::Actions
