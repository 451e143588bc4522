#include "saves/SaveDataReference.h"

#include "platform/content/ContentAsset.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataBaseObject.h"

namespace Cindral::Saves {

namespace {
// Without the database every reference is lost; say so once per file rather than stay silent.
constexpr const char* kNoDataBase = "Cindral.Saves.SaveDataReference: no SaveDataBaseObject instance, asset references are lost";
}

void SaveDataReference::DataRefObject::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("name", name);
    archive.Field("path", path);
    archive.Field("type", type);
    archive.Field("guid", guid);
}

SaveDataReference::SaveDataReference(std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> references)
    : engineObjects(std::move(references))
{
}

void SaveDataReference::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("refObjects", refObjects);
}

void SaveDataReference::OnBeforeSerialize()
{
    refObjects.clear();
    SaveDataBaseObject* db = SaveDataBaseObject::Instance();
    if (!db && !engineObjects.empty()) Brasswick::Engine::Log::Error(kNoDataBase);
    for (const auto& asset : engineObjects) {
        DataRefObject entry;
        // A null position stays an empty entry, which reads back as null.
        if (asset && db) {
            auto ref = db->GetRef(asset);
            entry.path = ref->path;
            entry.type = ref->type;
            entry.guid = ref->guid;
        }
        if (asset) entry.name = asset->name;
        refObjects.push_back(std::move(entry));
    }
}

void SaveDataReference::OnAfterDeserialize()
{
    // A record read from a file is fresh, so a file without entries gives an empty list.
    SaveDataBaseObject* db = SaveDataBaseObject::Instance();
    if (!db && !refObjects.empty()) Brasswick::Engine::Log::Error(kNoDataBase);
    engineObjects.clear();
    for (const auto& entry : refObjects) engineObjects.push_back(db ? db->Get(entry.guid) : nullptr);
}

} // namespace Cindral::Saves
