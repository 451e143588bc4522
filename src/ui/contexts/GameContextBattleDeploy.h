#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The deployment of the squad before a battle, in the main slot.
class GameContextBattleDeploy : public CatalogueGameContext<GameContextBattleDeploy> {
public:
    std::string_view TypeName() const override { return "GameContextBattleDeploy"; }
};

} // namespace Cindral::Contexts
