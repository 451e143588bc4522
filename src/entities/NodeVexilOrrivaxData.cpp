/*
 * Fills the boss's record from its authored entity, passes it through an archive for saving and
 * loading, and merges a loaded record with the live one. A fireball entity crosses the archive as
 * its definition alone, so reading yields a fresh entity that has been given nothing but that
 * definition. InjectKind then swaps the live entity back in where the definitions match, which is
 * why it has to work on a record that Serialize has already read.
 */
#include "entities/NodeVexilOrrivaxData.h"

#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// A count or maximum below 0 means none: 0, with a warning naming the field.
int CountFrom(int value, const char* field, const std::string& where)
{
    // Zero passes silently, as it is a valid way to say none; -2 would come back as 0 after the
    // warning.
    if (value >= 0) return value;
    Brasswick::Engine::Log::Warning(where + ": " + field + " " + std::to_string(value) + " is below 0; read as 0");
    return 0;
}

void ReadCount(Brasswick::Engine::Archive& archive, const char* field, int& value)
{
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeVexilOrrivaxData", field, value);
}

// A fireball entity is saved as its definition; reading makes a fresh entity of that definition.
template <class E>
void EntityAsDefinition(Brasswick::Engine::Archive& archive, const char* field, std::shared_ptr<E>& entity)
{
    // A null entity gives a null definition, and the field is still passed to the archive, so "no
    // fireball" is recorded too.
    auto definition = entity ? entity->GetRefData() : nullptr;
    archive.Field(field, definition);
    // Writing ends here, so a save leaves the entity in use untouched; the rest rebuilds it from
    // what was read.
    if (archive.IsWriting()) return;
    // Without a definition there is nothing to build from, and an entity left from before the read
    // must not linger.
    if (!definition) {
        entity.reset();
        return;
    }
    entity = std::make_shared<E>();
    entity->RefData(definition);
}

// The live entity when the loaded one stands for the same definition: it carries the authored
// fields a definition does not.
template <class E>
void KeepLiveEntity(const std::shared_ptr<E>& live, std::shared_ptr<E>& loaded)
{
    // A missing entity on either side, or a different definition, leaves the loaded one in place,
    // so the save decides which fireball is summoned. After a match both records share one entity
    // object.
    if (live && loaded && live->GetRefData() == loaded->GetRefData()) loaded = live;
}

} // namespace

NodeVexilOrrivaxData::NodeVexilOrrivaxData() = default;
NodeVexilOrrivaxData::~NodeVexilOrrivaxData() = default;

void NodeVexilOrrivaxData::SetupFrom(const VexilOrrivax& source)
{
    const std::string where = "VexilOrrivax " + (source.GetRefData() ? source.GetRefData()->Describe() : std::string("(no definition)"));
    isActivated = source.isActivated;
    fireballStaticEntity = source.fireballStaticEntity;
    nbFireballStaticToSpawn = CountFrom(source.nbFireballStaticToSpawn, "nbFireballStaticToSpawn", where);
    nbFireballStaticMax = CountFrom(source.nbFireballStaticMax, "nbFireballStaticMax", where);
    fireballMoveableEntity = source.fireballMoveableEntity;
    nbFireballMoveableToSpawn = CountFrom(source.nbFireballMoveableToSpawn, "nbFireballMoveableToSpawn", where);
    nbFireballMoveableMax = CountFrom(source.nbFireballMoveableMax, "nbFireballMoveableMax", where);
    minDamageFireWave = source.minDamageFireWave;
    maxDamageFireWave = source.maxDamageFireWave;
}

void NodeVexilOrrivaxData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    auto* live = dynamic_cast<NodeVexilOrrivaxData*>(&old);
    auto* read = dynamic_cast<NodeVexilOrrivaxData*>(&loaded);
    // The swap needs both records to be of this kind; otherwise neither is touched.
    if (!live || !read) return;
    KeepLiveEntity(live->fireballStaticEntity, read->fireballStaticEntity);
    KeepLiveEntity(live->fireballMoveableEntity, read->fireballMoveableEntity);
}

void NodeVexilOrrivaxData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("tauntIndex", tauntIndex);
    archive.Field("isActivated", isActivated);
    archive.Field("liftStep", liftStep);
    // Checked when reading only. A saved 3 is kept, while 4 or -1 becomes 0, the intro lift's
    // step.
    if (archive.IsReading() && (liftStep < 0 || liftStep > LIFT_STEP_MAX)) {
        archive.Warn("NodeVexilOrrivaxData liftStep " + std::to_string(liftStep) + " is outside 0 to 3; kept at 0");
        liftStep = 0;
    }
    EntityAsDefinition(archive, "fireballStaticEntity", fireballStaticEntity);
    ReadCount(archive, "nbFireballStaticToSpawn", nbFireballStaticToSpawn);
    ReadCount(archive, "nbFireballStaticMax", nbFireballStaticMax);
    EntityAsDefinition(archive, "fireballMoveableEntity", fireballMoveableEntity);
    ReadCount(archive, "nbFireballMoveableToSpawn", nbFireballMoveableToSpawn);
    ReadCount(archive, "nbFireballMoveableMax", nbFireballMoveableMax);
    archive.Field("minDamageFireWave", minDamageFireWave);
    archive.Field("maxDamageFireWave", maxDamageFireWave);
}

} // namespace Cindral::Dungeon::Entities
