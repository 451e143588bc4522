#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The soundtrack window, on its own layer: the music and effects fall silent under it.
class GameContextMainMenuSoundtrack : public CatalogueGameContext<GameContextMainMenuSoundtrack> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenuSoundtrack"; }
};

} // namespace Cindral::Contexts
