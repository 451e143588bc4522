#pragma once

#include "blackbox/GameEffectItem.h"
#include "platform/util/Guid.h"

#include <utility>

namespace Cindral::Dungeon::Entities {
class NodeThrone;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Seats the lord with that unique id on the throne (an empty id leaves it empty).
class GameEffectNodeThroneSetLord : public GameEffectItem<Entities::NodeThrone*> {
public:
    GameEffectNodeThroneSetLord(Entities::NodeThrone* item, Brasswick::Engine::Guid lordGuid)
        : GameEffectItem(item), lordGuid(std::move(lordGuid)) {}

    void Apply() override;

protected:
    Brasswick::Engine::Guid lordGuid;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
