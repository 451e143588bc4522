#include "data/BuffDefensiveMatrix.h"

#include "entities/INodeSkillable.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Data {

Entities::INodeSkillable* BuffDefensiveMatrix::Target() const
{
    // Saved text may be anything: what does not read as a GUID names nobody.
    Brasswick::Engine::Guid guid;
    if (!Brasswick::Engine::Guid::TryParse(targetGuid, guid) || guid.IsEmpty()) return nullptr;
    return Config::SearchNodeFactory::GetNode<Entities::INodeSkillable>(guid);
}

std::shared_ptr<Buff> BuffDefensiveMatrix::Clone() const
{
    auto copy = std::static_pointer_cast<BuffDefensiveMatrix>(Buff::Clone());
    copy->targetGuid = targetGuid;
    copy->dodgePercent = dodgePercent;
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
