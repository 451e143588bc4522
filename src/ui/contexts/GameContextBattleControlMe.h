#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A unit of the player under control in battle, in the main slot.
class GameContextBattleControlMe : public CatalogueGameContext<GameContextBattleControlMe> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlMe"; }

protected:
    // After its behaviours: the delay button's legend hint follows the control context.
    void OnEnable(Brasswick::GameSystems::Contexts::GameContextIndex slot) override;
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleControlMe;
} // namespace Cindral::Dungeon::UI
