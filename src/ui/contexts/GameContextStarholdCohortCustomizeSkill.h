#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A commander's skill view; no screen sets it yet.
class GameContextStarholdCohortCustomizeSkill : public CatalogueGameContext<GameContextStarholdCohortCustomizeSkill> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortCustomizeSkill"; }
};

} // namespace Cindral::Contexts
