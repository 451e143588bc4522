/*
 * Fills a unit record's portraits from its look, `info`, on two paths: first setup from a
 * definition, and injection of a loaded record. Both run the base class step first and finish in
 * TakeAvatars, so the look's portraits are written last.
 */
#include "entities/NodeKyrathiForgewrightData.h"

#include "entities/IEntity.h"
#include "entities/KyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeKyrathiForgewrightData::TakeAvatars()
{
    if (!info) return;
    sprAvatar = info->avatarEnabled;
    sprAvatarDisabled = info->avatarDisabled;
    matAvatar = info->matAvatar;
}

void NodeKyrathiForgewrightData::SetupKind(const EntityControllableDataBase* definition)
{
    NodeControllableData::SetupKind(definition);
    // A null definition and one of another type both come out of the cast as null, so they share
    // the warning with a definition that has no look.
    const auto* own = dynamic_cast<const KyrathiForgewrightDataBase*>(definition);
    info = own ? own->info : nullptr;
    if (!info) {
        Brasswick::Engine::Log::Warning(std::string("KyrathiForgewright ") +
                                        (definition ? "'" + definition->name + "'" : std::string("(no definition)")) +
                                        ": no info; it keeps its definition's portraits and builds no model");
        return;
    }
    TakeAvatars();
}

void NodeKyrathiForgewrightData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    NodeControllableData::InjectKind(old, loaded);
    auto* to = dynamic_cast<NodeKyrathiForgewrightData*>(&loaded);
    if (!to || !to->info) return;
    auto* entity = dynamic_cast<KyrathiForgewright*>(to->entity);
    // The look is only replaced on an entity whose definition already has one; the loaded record's
    // portraits are taken again either way.
    if (entity && entity->baseData && entity->baseData->info) entity->baseData->info = to->info;
    to->TakeAvatars();
}

void NodeKyrathiForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableData::Serialize(archive);
    archive.Field("info", info);
}

} // namespace Cindral::Dungeon::Entities
