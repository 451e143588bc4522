#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Study of pain aiming, in the first sub-slot.
class GameContextBattleSkillStudyOfPain : public CatalogueGameContext<GameContextBattleSkillStudyOfPain> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillStudyOfPain"; }
};

} // namespace Cindral::Contexts
