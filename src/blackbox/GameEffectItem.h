#pragma once

#include "blackbox/GameEffect.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A game effect on one subject.
template <class T>
class GameEffectItem : public GameEffect {
public:
    explicit GameEffectItem(T item) : item(std::move(item)) {}

protected:
    T item;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
