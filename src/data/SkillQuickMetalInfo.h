#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The quick-metal skills: refused when no block of the mission stands raised.
class SkillQuickMetalInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
