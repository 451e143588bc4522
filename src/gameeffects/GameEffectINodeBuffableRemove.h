#pragma once

#include "gameeffects/GameEffectINodeBuffable.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes a buff off its holder: with a number, the newest equal entry under it; without, the
// oldest equal entry.
class GameEffectINodeBuffableRemove : public GameEffectINodeBuffable {
public:
    GameEffectINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff,
                                  std::optional<int> instanceNumber = std::nullopt);
    void Apply() override;

protected:
    std::shared_ptr<Data::Buff> buff;
    std::optional<int> instanceNumber;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
