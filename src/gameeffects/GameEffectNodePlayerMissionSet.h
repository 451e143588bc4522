/*
 * Here the item is a shared pointer to a mission, not a raw node pointer, so the effect keeps the
 * mission alive until it is applied and for as long as the effect itself lives.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the mission the one being played.
class GameEffectNodePlayerMissionSet : public GameEffectItem<std::shared_ptr<Cindral::Hub::Mission>> {
public:
    explicit GameEffectNodePlayerMissionSet(std::shared_ptr<Cindral::Hub::Mission> item)
        : GameEffectItem(std::move(item))
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
