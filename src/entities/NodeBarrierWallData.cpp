/*
 * Keeps a barrier wall's saved state and derives the cells it closes. Authored values enter
 * through Setup, saved ones through Serialize, and Inject gives a loaded record the links to live
 * objects that the archive does not hold. SetWalkable combines the derived cells with the on/off
 * state to update the grid.
 */
#include "entities/NodeBarrierWallData.h"

#include "entities/BarrierClosedCells.h"
#include "entities/BarrierWalkability.h"
#include "entities/IEntity.h"
#include "entities/BarrierWall.h"
#include "entities/NodeBarrierWall.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void NodeBarrierWallData::Setup(BarrierWall* value)
{
    // A null entity leaves the record as it was, including any entity linked earlier.
    if (!value) return;
    value->Setup();
    entity = value;
    // Copied from the entity but also saved, so a later read replaces these authored values with
    // the stored ones. isEnable is not copied: Setup leaves the on/off state alone.
    autoExecute = value->autoExecute;
    activatedAtFirst = value->activatedAtFirst;
    nbTurnActive = value->nbTurnActive;
    nbTurnDeactive = value->nbTurnDeactive;
    space = value->space;
    awakeLevel = value->awakeLevel;
}

void NodeBarrierWallData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeBarrierWallData*>(old);
    auto* to = dynamic_cast<NodeBarrierWallData*>(loaded);
    // Both records must be wall records: a plain barrier's record fails the cast, and the links
    // stay as they are.
    if (!from || !to) return;
    to->entity = from->entity;
    to->node = from->node;
}

void NodeBarrierWallData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isAwake", isAwake);
    archive.Field("isEnable", isEnable);
    archive.Field("interactiveIsDisable", interactiveIsDisable);
    archive.Field("autoExecute", autoExecute);
    archive.Field("nbTurnWhenLastEnable", nbTurnWhenLastEnable);
    // Battle turns count from 0: an earlier one is a damaged file, read as the battle's start.
    if (archive.IsReading() && nbTurnWhenLastEnable && *nbTurnWhenLastEnable < 0) {
        Brasswick::Engine::Log::Warning("NodeBarrierWallData: saved field 'nbTurnWhenLastEnable' is " +
                                        std::to_string(*nbTurnWhenLastEnable) + "; read as 0");
        nbTurnWhenLastEnable = 0;
    }
    archive.Field("activatedAtFirst", activatedAtFirst);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierWallData", "nbTurnActive", nbTurnActive);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierWallData", "nbTurnDeactive", nbTurnDeactive);
    archive.Field("space", space);
    archive.Field("hasAutoExecuteWhenEnterRoom", hasAutoExecuteWhenEnterRoom);
    archive.Field("hasAutoExecuteWhenAwakeGaugeIncreased", hasAutoExecuteWhenAwakeGaugeIncreased);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierWallData", "currentNbFullTurnUntilAwake", currentNbFullTurnUntilAwake);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeBarrierWallData", "currentExecution", currentExecution);
    archive.Field("awakeLevel", awakeLevel);
}

std::vector<Grids::GridNode*> NodeBarrierWallData::GetUnwalkableNodes() const
{
    // The record's own link is used only when the entity is missing or has no node.
    INode* at = entity ? entity->GetNode() : nullptr;
    return BarrierClosedCells::Get(at ? at : static_cast<INode*>(node), space);
}

void NodeBarrierWallData::SetWalkable(bool value) const
{
    // Takes isEnable from the record at this moment, so update it before calling. The final false
    // is where this call differs from the laser barrier's, which passes true.
    BarrierWalkability::Set(GetUnwalkableNodes(), value, isEnable, false);
}

} // namespace Cindral::Dungeon::Entities
