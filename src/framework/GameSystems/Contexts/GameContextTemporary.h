#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Brasswick::GameSystems::Contexts {

// Marks a temporary layer: a layer popped from directly above it is only told RemoveLayer.
class GameContextTemporary : public GameContext<GameContextTemporary> {
public:
    std::string_view TypeName() const override { return "GameContextTemporary"; }
};

} // namespace Brasswick::GameSystems::Contexts
