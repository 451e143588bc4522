/*
 * Loads the boss's authored fields and, when a servant definition is named, wraps it in a new
 * servant entity kept on the boss.
 */
#include "entities/KyrathiBossDataMb.h"

#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "platform/scene/FieldReader.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

void KyrathiBossDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    // The field is optional: without it the boss's servant pointer is left untouched.
    if (!authored.Has("drudgeStaticEntity")) return;
    auto definition = authored.GetAsset<KyrathiDrudgeDataBase>("drudgeStaticEntity");
    if (!definition) authored.Fail("drudgeStaticEntity", "names no servant definition");
    auto servant = std::make_shared<KyrathiDrudge>();
    servant->RefData(definition);
    entity->drudgeStaticEntity = servant;
}

} // namespace Cindral::Dungeon::Entities
