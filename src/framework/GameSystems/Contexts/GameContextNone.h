/*
 * Defines the placeholder whose single instance fills all four slots of a layer when the lists are
 * reset.
 */
#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Brasswick::GameSystems::Contexts {

// Marks an empty slot.
class GameContextNone : public GameContext<GameContextNone> {
public:
    std::string_view TypeName() const override { return "GameContextNone"; }
};

} // namespace Brasswick::GameSystems::Contexts
