#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The scripted introduction, in the main slot.
class GameContextIntro : public CatalogueGameContext<GameContextIntro> {
public:
    std::string_view TypeName() const override { return "GameContextIntro"; }
};

} // namespace Cindral::Contexts
