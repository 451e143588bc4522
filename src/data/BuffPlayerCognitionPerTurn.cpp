#include "data/BuffPlayerCognitionPerTurn.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerCognitionPerTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerCognitionPerTurn>(Buff::Clone());
    copy->cognitionPerTurn = cognitionPerTurn;
    return copy;
}

void BuffPlayerCognitionPerTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cognitionPerTurn", cognitionPerTurn);
}

} // namespace Cindral::Dungeon::Data
