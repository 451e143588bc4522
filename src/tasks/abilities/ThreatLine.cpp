/*
 * Builds the play step for an attack line and sets its duration and end point before handing it
 * back to the caller, who has to append it.
 */
#include "tasks/abilities/ThreatLine.h"

#include "framework/Libraries/VFXLibrary.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFXAttackLine.h"

#include <string>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kLineSeconds = 2.0f;
}

std::shared_ptr<Blackbox::Steps::IStep> ThreatLine::Between(glm::vec3 enemy, glm::vec3 taunter)
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    // The third argument is an offset, not a point: enemy (1, 0, 1) and taunter (4, 0, 5) give (3,
    // 0, 4).
    auto line = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFXAttackLine>>(
        library ? library->attackLine : std::string(), enemy, taunter - enemy);
    if (Effects::VFXAttackLine* effect = line->GetVfx()) {
        effect->SetDuration(kLineSeconds);
        effect->SetTarget(taunter);
    }
    return line;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
