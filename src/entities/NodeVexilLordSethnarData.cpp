/*
 * Fills the sarcophagus fields from the entity, carries the list across a load and archives the
 * other fields. The count passes through NotNegative at setup and after reading, so neither path
 * leaves it below 0. The list is not archived, so InjectKind copies it from the old record to the
 * loaded one.
 */
#include "entities/NodeVexilLordSethnarData.h"

#include "entities/NodeSarcophagus.h"
#include "entities/VexilLordSethnar.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

int NotNegative(int value, const std::string& where)
{
    // 0 and 3 pass silently; -2 logs the warning and becomes 0.
    if (value >= 0) return value;
    Brasswick::Engine::Log::Warning(where + ": nbSarcophagusToOpen " + std::to_string(value) +
                                    " is negative; read as 0");
    return 0;
}

} // namespace

void NodeVexilLordSethnarData::SetupFrom(const VexilLordSethnar& entity, const std::string& lord)
{
    sarcophagusToOpen = entity.sarcophagusToOpen;
    nbSarcophagusToOpen = NotNegative(entity.nbSarcophagusToOpen, "Lord " + lord);
}

void NodeVexilLordSethnarData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    NodeVexilLordData::InjectKind(old, loaded);
    auto* from = dynamic_cast<NodeVexilLordSethnarData*>(&old);
    auto* to = dynamic_cast<NodeVexilLordSethnarData*>(&loaded);
    // A record of another kind on either side leaves the loaded list alone.
    if (from && to) to->sarcophagusToOpen = from->sarcophagusToOpen;
}

void NodeVexilLordSethnarData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeVexilLordData::Serialize(archive);
    archive.Field("hasBeenHit", hasBeenHit);
    archive.Field("nbSarcophagusToOpen", nbSarcophagusToOpen);
    if (archive.IsReading()) nbSarcophagusToOpen = NotNegative(nbSarcophagusToOpen, "Saved NodeVexilLordSethnarData");
}

} // namespace Cindral::Dungeon::Entities
