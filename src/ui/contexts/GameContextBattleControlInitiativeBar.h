#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The initiative bar under the stick; no task sets it yet.
class GameContextBattleControlInitiativeBar : public CatalogueGameContext<GameContextBattleControlInitiativeBar> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlInitiativeBar"; }
};

} // namespace Cindral::Contexts
