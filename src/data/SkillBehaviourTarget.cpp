/*
 * Holds a skill's targeting rules and hands them out by index. Each rule is given this behaviour
 * when the skill is set up.
 */
#include "data/SkillBehaviourTarget.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTarget::SkillBehaviourTarget() = default;
SkillBehaviourTarget::~SkillBehaviourTarget() = default;

std::shared_ptr<SkillBehaviourTargetInfo> SkillBehaviourTarget::GetInfo(int index) const
{
    // With two rules, 0 and 1 are accepted while -1 and 2 give null, so callers can pass a content
    // index unchecked.
    if (index < 0 || static_cast<std::size_t>(index) >= targetInfos.size()) return nullptr;
    return targetInfos[static_cast<std::size_t>(index)];
}

void SkillBehaviourTarget::InitializeKind()
{
    for (const auto& info : targetInfos) {
        // Null entries are skipped, yet keep their place, so later indexes do not shift.
        if (info) info->Initialize(*this);
    }
}

void SkillBehaviourTarget::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("targetInfos", targetInfos);
}

} // namespace Cindral::Dungeon::Data
