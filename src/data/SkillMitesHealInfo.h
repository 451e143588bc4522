#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The swarm heal: as the healing claw, for metallic targets only.
class SkillMitesHealInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
