#pragma once

#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
class SkillBehaviourTargetInfoValue;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// What the single-target aims at allies share: their colours and line, and the heal preview.
class AbilityHealAim {
public:
    static Brasswick::Engine::Color RadiusColor();
    // The ally aim line; empty (no line) without the HUD library.
    static std::string AimMaterial();
    // "HUD/RepairValue" with the value's current range ("2-3", or "3") on the health line, kept
    // until force-hidden; null without a value.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Preview(Entities::INodeDestroyable* node,
                                                                        const Data::SkillBehaviourTargetInfoValue* value);
    // A heal whose rule has no value is a content error naming the skill.
    static void CheckValue(const Data::ISkill* skill, const Data::SkillBehaviourTargetInfoValue* value);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
