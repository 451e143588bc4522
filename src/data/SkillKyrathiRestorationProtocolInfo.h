#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The restoration protocol: mends a living, wounded target; offered while the owner itself may
// be a target of it as a skill owner.
class SkillKyrathiRestorationProtocolInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
