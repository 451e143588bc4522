#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The campaign map panel of the hub, on its own layer.
class GameContextStarholdCampaign : public CatalogueGameContext<GameContextStarholdCampaign> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCampaign"; }
};

} // namespace Cindral::Contexts
