#include "tasks/exploration/RoomTemplateData.h"

#include "hub/ObjectiveBattle.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Exploration {

RoomTemplateData::RoomTemplateData() = default;
RoomTemplateData::~RoomTemplateData() = default;

std::shared_ptr<Hub::ObjectiveBattle> RoomTemplateData::GetObjective(const Brasswick::Engine::Guid& guid) const
{
    if (guid.IsEmpty()) return nullptr;
    for (const auto& objective : objectives) {
        if (objective && objective->guid == guid) return objective;
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Exploration
