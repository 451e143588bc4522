/*
 * Passes the auto-execute fields to an archive in one fixed sequence; the public overloads in the
 * header differ in whether they hand over a full-turn list, which a null pointer leaves out.
 */
#include "entities/AutoExecuteSettings.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void AutoExecuteSettings::SerializeAutoExecute(Brasswick::Engine::Archive& archive, std::vector<int>* atFullTurns)
{
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
    archive.Field("autoExecuteWhenAwakeLevelIncreased", autoExecuteWhenAwakeLevelIncreased);
    archive.Field("autoExecuteEveryXTurn", autoExecuteEveryXTurn);
    if (atFullTurns) archive.Field("autoExecuteAtFullTurns", *atFullTurns);
    archive.Field("maxExecution", maxExecution);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
