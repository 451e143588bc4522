/*
 * Ties a buff to one unit through GUID text, looked up again at each Target call, so no pointer to
 * the unit is kept.
 */
#include "data/BuffAggroTarget.h"

#include "data/BuffTargetGuid.h"
#include "entities/INodeDestroyable.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Entities::INodeDestroyable* BuffAggroTarget::Target() const
{
    return BuffTargetGuid::Read<Entities::INodeDestroyable>(targetGuid);
}

void BuffAggroTarget::SetTarget(const Entities::INodeDestroyable* unit) { targetGuid = BuffTargetGuid::Write(unit); }

std::shared_ptr<Buff> BuffAggroTarget::Clone() const
{
    auto copy = std::static_pointer_cast<BuffAggroTarget>(Buff::Clone());
    copy->targetGuid = targetGuid;
    // Must follow Buff::Clone, which copies the template's own rule; END_TURN is one of the rules
    // Tick does count down.
    copy->decreaseBehaviour = DECREASE_BEHAVIOUR::END_TURN;
    return copy;
}

void BuffAggroTarget::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("targetGuid", targetGuid);
}

} // namespace Cindral::Dungeon::Data
