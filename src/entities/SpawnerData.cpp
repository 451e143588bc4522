/*
 * Fills a spawner's record from authored settings and passes it through the archive. The two
 * CopySettings overloads differ only in the full-turn list, and SerializeSpawner takes a flag for
 * the same distinction.
 */
#include "entities/SpawnerData.h"

#include "entities/AutoExecuteSettings.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

// The record is reset before copying, so this also wipes progress: a woken record with
// currentExecution 2 comes out asleep with 0. Call it at setup, before any saved state is applied.
void SpawnerData::CopySettings(const AutoExecuteAtTurnsSettings& from)
{
    *this = SpawnerData();
    isAutoExecuteWhenAwakeGaugeIncreased = from.autoExecuteWhenAwakeLevelIncreased;
    autoExecuteEveryXTurn = from.autoExecuteEveryXTurn;
    autoExecuteAtFullTurns = from.autoExecuteAtFullTurns;
    autoExecuteWhenEnterRoom = from.autoExecuteWhenEnterRoom;
    maxExecution = from.maxExecution;
    awakeLevel = from.awakeLevel;
}

void SpawnerData::CopySettings(const AutoExecuteSettings& from)
{
    *this = SpawnerData();
    // The setting and the record name this flag differently. The reset above has already emptied
    // autoExecuteAtFullTurns, which this overload leaves alone.
    isAutoExecuteWhenAwakeGaugeIncreased = from.autoExecuteWhenAwakeLevelIncreased;
    autoExecuteEveryXTurn = from.autoExecuteEveryXTurn;
    autoExecuteWhenEnterRoom = from.autoExecuteWhenEnterRoom;
    maxExecution = from.maxExecution;
    awakeLevel = from.awakeLevel;
}

void SpawnerData::SerializeSpawner(Brasswick::Engine::Archive& archive, bool withFullTurns)
{
    archive.Field("isAwake", isAwake);
    archive.Field("interactiveIsDisable", interactiveIsDisable);
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
    archive.Field("hasAutoExecuteWhenEnterRoom", hasAutoExecuteWhenEnterRoom);
    archive.Field("isAutoExecuteWhenAwakeGaugeIncreased", isAutoExecuteWhenAwakeGaugeIncreased);
    archive.Field("hasAutoExecuteWhenAwakeGaugeIncreased", hasAutoExecuteWhenAwakeGaugeIncreased);
    archive.Field("currentNbFullTurnUntilAwake", currentNbFullTurnUntilAwake);
    archive.Field("autoExecuteEveryXTurn", autoExecuteEveryXTurn);
    // When the flag is false the list is not passed to the archive at all, so a load leaves it as
    // it was.
    if (withFullTurns) archive.Field("autoExecuteAtFullTurns", autoExecuteAtFullTurns);
    archive.Field("maxExecution", maxExecution);
    archive.Field("currentExecution", currentExecution);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
