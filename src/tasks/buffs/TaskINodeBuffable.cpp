/*
 * Checks the entity, the buff and the container in that order and warns about the first one
 * missing. The order matters because the container is looked up through the entity, and only once
 * a buff is known to exist.
 */
#include "tasks/buffs/TaskINodeBuffable.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Data::BuffContainer* TaskINodeBuffable::Usable(const std::shared_ptr<Data::Buff>& buff, std::string_view task) const
{
    const char* missing = nullptr;
    Data::BuffContainer* buffs = nullptr;
    if (!item) {
        missing = "no entity";
    } else if (!buff) {
        missing = "no buff";
    } else if (!(buffs = item->FindBuffs())) {
        missing = "the entity has no buff container";
    }
    if (missing) Brasswick::Engine::Log::Warning("[" + std::string(task) + "] " + missing + "; nothing done");
    return missing ? nullptr : buffs;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
