#pragma once

#include "blackbox/GameEffectItem.h"

#include <vector>

namespace Cindral::Dungeon::Battle {
class TurnManager;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Rebuilds the turn list from the three fixed entries and the units' entries, sorted by
// initiative, highest first. A null unit in the list is refused before anything changes.
class GameEffectTurnEntitySetup : public GameEffectItem<Battle::TurnManager*> {
public:
    GameEffectTurnEntitySetup(Battle::TurnManager* item, std::vector<Entities::INodeControllable*> nodeControllables);

    void Apply() override;

    std::vector<Entities::INodeControllable*> nodeControllables;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
