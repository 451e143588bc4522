#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Unlocks the blueprint in the current campaign when the campaign offers it; the side is not
// read.
class GameEffectNodePlayerUnlockBlueprint : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerUnlockBlueprint(Entities::NodePlayer* item, std::shared_ptr<Hub::Blueprint> blueprint)
        : GameEffectItem(item), blueprint(std::move(blueprint))
    {
    }

    void Apply() override;

    std::shared_ptr<Hub::Blueprint> blueprint;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
