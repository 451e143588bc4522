#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The zorrik carbine: every target is allowed, under a kind of its own for its assets.
class SkillZorrikCarbineInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
