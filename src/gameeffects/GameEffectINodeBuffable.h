#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Data {
class BuffContainer;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The base of the effects on a holder's buffs; applies nothing itself.
class GameEffectINodeBuffable : public GameEffect {
public:
    explicit GameEffectINodeBuffable(Entities::INodeBuffable* nodeBuffable) : nodeBuffable(nodeBuffable) {}
    void Apply() override {}

protected:
    // The holder's container, or a GameEffectError naming the holder or the container missing.
    Data::BuffContainer& RequireBuffs() const;

    Entities::INodeBuffable* nodeBuffable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
