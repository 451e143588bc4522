#pragma once

#include "gameeffects/GameEffectINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A held buff is used once: its use count drops by one, unclamped.
class GameEffectINodeBuffableUse : public GameEffectINodeBuffable {
public:
    GameEffectINodeBuffableUse(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);
    void Apply() override;

protected:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
