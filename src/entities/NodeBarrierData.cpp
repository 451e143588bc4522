/*
 * Fills, saves and restores a laser barrier's record, and turns it into the line of cells the
 * barrier closes. Setup copies the authored values from the entity, Serialize carries them with
 * the running state, and Inject hands a loaded record the run-time links that are not written to
 * the archive. SetWalkable then applies the record's line and on/off state to the grid.
 */
#include "entities/NodeBarrierData.h"

#include "entities/BarrierClosedCells.h"
#include "entities/BarrierWalkability.h"
#include "entities/IEntity.h"
#include "entities/Barrier.h"
#include "entities/NodeBarrier.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void NodeBarrierData::Setup(Barrier* value)
{
    if (!value) return;
    // Must run before the copies below, so that they pick up the values as the entity's own setup
    // leaves them.
    value->Setup();
    entity = value;
    autoExecute = value->autoExecute;
    activatedAtFirst = value->activatedAtFirst;
    nbTurnActive = value->nbTurnActive;
    nbTurnDeactive = value->nbTurnDeactive;
    space = value->space;
    awakeLevel = value->awakeLevel;
}

void NodeBarrierData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    // Works on the two arguments, not on this record. If either is null or of another class the
    // cast gives null and nothing is linked.
    auto* from = dynamic_cast<NodeBarrierData*>(old);
    auto* to = dynamic_cast<NodeBarrierData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->node = from->node;
}

void NodeBarrierData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isAwake", isAwake);
    archive.Field("isEnable", isEnable);
    archive.Field("interactiveIsDisable", interactiveIsDisable);
    archive.Field("autoExecute", autoExecute);
    archive.Field("nbTurnWhenLastEnable", nbTurnWhenLastEnable);
    // Battle turns count from 0: an earlier one is a damaged file, read as the battle's start.
    if (archive.IsReading() && nbTurnWhenLastEnable && *nbTurnWhenLastEnable < 0) {
        Brasswick::Engine::Log::Warning("NodeBarrierData: saved field 'nbTurnWhenLastEnable' is " +
                                        std::to_string(*nbTurnWhenLastEnable) + "; read as 0");
        nbTurnWhenLastEnable = 0;
    }
    archive.Field("activatedAtFirst", activatedAtFirst);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierData", "nbTurnActive", nbTurnActive);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierData", "nbTurnDeactive", nbTurnDeactive);
    archive.Field("space", space);
    archive.Field("hasAutoExecuteWhenEnterRoom", hasAutoExecuteWhenEnterRoom);
    archive.Field("hasAutoExecuteWhenAwakeGaugeIncreased", hasAutoExecuteWhenAwakeGaugeIncreased);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierData", "currentNbFullTurnUntilAwake", currentNbFullTurnUntilAwake);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierData", "currentExecution", currentExecution);
    archive.Field("awakeLevel", awakeLevel);
}

std::vector<Grids::GridNode*> NodeBarrierData::GetUnwalkableNodes() const
{
    // The entity's node takes precedence; the record's own link serves when there is no entity or
    // the entity has no node.
    INode* at = entity ? entity->GetNode() : nullptr;
    return BarrierClosedCells::Get(at ? at : static_cast<INode*>(node), space);
}

void NodeBarrierData::SetWalkable(bool value) const
{
    // The line is worked out anew on each call and isEnable is passed as it stands, so a caller
    // changing isEnable or space must do so before calling.
    BarrierWalkability::Set(GetUnwalkableNodes(), value, isEnable, true);
}

} // namespace Cindral::Dungeon::Entities
