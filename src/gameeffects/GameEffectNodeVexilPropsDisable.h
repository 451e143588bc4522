#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes the enemy prop out of play, or puts it back.
class GameEffectNodeVexilPropsDisable : public GameEffectItem<Entities::NodeVexilProps*> {
public:
    GameEffectNodeVexilPropsDisable(Entities::NodeVexilProps* item, bool value) : GameEffectItem(item), value(value) {}

    void Apply() override;

protected:
    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
