#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The enemy support skill's reinforcement: a target qualifies when it stands on the near half of
// the battle towards its enemies and no allied support unit is already close to it.
class SkillAssistInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
