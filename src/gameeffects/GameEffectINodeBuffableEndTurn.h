#pragma once

#include "gameeffects/GameEffectINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// One turn of a held buff passes: a warning names it, and its turn count drops by one, unclamped;
// the buff stays held whatever the count.
class GameEffectINodeBuffableEndTurn : public GameEffectINodeBuffable {
public:
    GameEffectINodeBuffableEndTurn(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);
    void Apply() override;

protected:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
