/*
 * Carries Sethnar's sarcophagi from authored paths to object references. LoadEntity stores the
 * paths, CheckFieldPaths reports bad ones, and OnSetup resolves them into the entity; both later
 * steps read sarcophagusPaths, so loading has to come first.
 */
#include "entities/VexilLordSethnarDataMb.h"

#include "entities/NodeSarcophagus.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>

namespace Cindral::Dungeon::Entities {

Brasswick::Engine::GameObject* VexilLordSethnarDataMb::FindObject(const std::string& path) const
{
    return FindByPath(GetGameObject(), path);
}

void VexilLordSethnarDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    entity->nbSarcophagusToOpen = authored.GetInt("nbSarcophagusToOpen", entity->nbSarcophagusToOpen);
    // A present field replaces the whole list; an absent one keeps the paths already held.
    if (authored.Has("sarcophagusToOpen")) sarcophagusPaths = authored.GetStringList("sarcophagusToOpen");
}

void VexilLordSethnarDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    EntityDataMb::CheckFieldPaths(fields);
    for (const std::string& path : sarcophagusPaths) {
        Brasswick::Engine::GameObject* object = FindObject(path);
        // The next check dereferences object, so it relies on Fail not returning.
        if (!object) fields.Fail("entity", "sarcophagusToOpen: no object '" + path + "'");
        if (!object->GetComponent<NodeSarcophagus>()) {
            fields.Fail("entity", "sarcophagusToOpen: object '" + path + "' has no sarcophagus node");
        }
    }
}

void VexilLordSethnarDataMb::OnSetup()
{
    // Clearing first keeps a repeated setup from adding the same sarcophagi twice.
    entity->sarcophagusToOpen.clear();
    for (const std::string& path : sarcophagusPaths) {
        Brasswick::Engine::GameObject* object = FindObject(path);
        // Unresolved paths are skipped here without an error; a path listed twice gives two
        // entries.
        if (auto* sarcophagus = object ? object->GetComponent<NodeSarcophagus>() : nullptr) entity->sarcophagusToOpen.emplace_back(sarcophagus);
    }
}

} // namespace Cindral::Dungeon::Entities
