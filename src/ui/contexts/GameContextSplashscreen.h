#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The splash screen; no screen sets it yet.
class GameContextSplashscreen : public CatalogueGameContext<GameContextSplashscreen> {
public:
    std::string_view TypeName() const override { return "GameContextSplashscreen"; }
};

} // namespace Cindral::Contexts
