/*
 * Ties the buff to one unit through GUID text instead of a pointer, so Target looks the unit up
 * anew on each call.
 */
#include "data/BuffDefensiveMatrix.h"

#include "data/BuffTargetGuid.h"
#include "entities/INodeSkillable.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Entities::INodeSkillable* BuffDefensiveMatrix::Target() const
{
    return BuffTargetGuid::Read<Entities::INodeSkillable>(targetGuid);
}

void BuffDefensiveMatrix::SetTarget(const Entities::INodeSkillable* unit)
{
    targetGuid = BuffTargetGuid::Write(unit);
}

std::shared_ptr<Buff> BuffDefensiveMatrix::Clone() const
{
    auto copy = std::static_pointer_cast<BuffDefensiveMatrix>(Buff::Clone());
    copy->targetGuid = targetGuid;
    copy->dodgePercent = dodgePercent;
    // Set whatever the source had, so a different value put on a template does not reach the clone
    // that BuffContainer::Add stores.
    copy->decreaseBehaviour = DECREASE_BEHAVIOUR::TIMELINE_TURN;
    return copy;
}

void BuffDefensiveMatrix::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("targetGuid", targetGuid);
    archive.Field("dodgePercent", dodgePercent);
}

} // namespace Cindral::Dungeon::Data
