#pragma once

#include "gameeffects/GameEffectINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Gives the holder a buff: its container stores a clone under a new instance number (a singleton
// kind first evicting the held buffs of its kind) and `generatedBuff` is that clone, null before
// Apply and for a null buff.
class GameEffectINodeBuffableAdd : public GameEffectINodeBuffable {
public:
    GameEffectINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);
    void Apply() override;

    // The clone the container holds after Apply.
    std::shared_ptr<Data::Buff> generatedBuff;

protected:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
