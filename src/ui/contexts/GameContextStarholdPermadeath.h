#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The end-of-campaign window of the one-life mode, on its own layer.
class GameContextStarholdPermadeath : public CatalogueGameContext<GameContextStarholdPermadeath> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdPermadeath"; }
};

} // namespace Cindral::Contexts
