#include "data/SkillBehaviourInfo.h"

#include "data/SkillInfo.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourInfo::SkillBehaviourInfo() = default;
SkillBehaviourInfo::~SkillBehaviourInfo() = default;

void SkillBehaviourInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    // Every check kind is a SkillInfo; the field holds the contract so callers see only that.
    std::shared_ptr<SkillInfo> checks = std::dynamic_pointer_cast<SkillInfo>(info);
    if (archive.IsWriting() && info && !checks) archive.Fail("info: these checks cannot be written");
    archive.Field("info", checks);
    if (archive.IsReading()) info = std::move(checks);
}

} // namespace Cindral::Dungeon::Data
