/*
 * Reads one member's health from the swarm's definition, following swarm, data, entity and base
 * data, and stops at the first missing link.
 */
#include "actions/MiteHealth.h"

#include "actions/LifeBars.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {

std::optional<int> MiteHealth::Of(Entities::NodeMites* swarm, const char* action)
{
    // Also guards the next line: LifeOf() gives null for a null swarm, so Data() is called only on
    // a real one. It has logged its own error by then.
    if (!LifeBars::LifeOf(swarm, action)) return std::nullopt;
    auto data = std::dynamic_pointer_cast<Entities::NodeMitesData>(swarm->Data());
    auto* entity = data ? dynamic_cast<Entities::VexilMite*>(data->entity) : nullptr;
    if (!entity || !entity->baseData) {
        Brasswick::Engine::Log::Error(std::string(action) + ": " + Config::NodeName::Of(swarm) +
                                      " has no swarm definition; nothing changed");
        return std::nullopt;
    }
    return entity->baseData->miteHealth;
}

} // namespace Cindral::Dungeon::Actions
