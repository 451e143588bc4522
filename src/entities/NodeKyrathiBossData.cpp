/*
 * Carries the boss's servant entity from setup through saving and loading. The entity itself is
 * not written: its definition is, and reading builds a new servant around it.
 */
#include "entities/NodeKyrathiBossData.h"

#include "entities/KyrathiBoss.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeKyrathiBossData::SetupFrom(const KyrathiBoss& entity)
{
    drudgeStaticEntity = entity.drudgeStaticEntity;
}

void NodeKyrathiBossData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    NodeControllableData::InjectKind(old, loaded);
    auto* from = dynamic_cast<NodeKyrathiBossData*>(&old);
    auto* to = dynamic_cast<NodeKyrathiBossData*>(&loaded);
    // A servant already in the loaded record wins. Otherwise both records share the same entity.
    if (from && to && !to->drudgeStaticEntity) to->drudgeStaticEntity = from->drudgeStaticEntity;
}

void NodeKyrathiBossData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableData::Serialize(archive);
    archive.Field("tauntIndex", tauntIndex);
    // The servant by its definition: an entity is made anew from it on reading.
    std::shared_ptr<KyrathiDrudgeDataBase> definition = drudgeStaticEntity ? drudgeStaticEntity->GetRefData() : nullptr;
    // On reading, this call replaces the definition taken from the present servant.
    archive.Field("drudgeStaticEntity", definition);
    if (archive.IsReading()) {
        // Cleared first, so a save without a definition leaves no servant and InjectKind can
        // supply one.
        drudgeStaticEntity.reset();
        if (definition) {
            drudgeStaticEntity = std::make_shared<KyrathiDrudge>();
            drudgeStaticEntity->RefData(definition);
        }
    }
}

} // namespace Cindral::Dungeon::Entities
