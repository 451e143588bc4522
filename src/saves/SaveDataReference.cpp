#include "saves/SaveDataReference.h"

#include "platform/content/ContentAsset.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataBaseObject.h"

namespace Cindral::Saves {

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
    for (const auto& asset : engineObjects) {
        DataRefObject entry;
        if (asset) entry.name = asset->name;
        if (db) {
            auto ref = db->GetRef(asset);
            entry.path = ref->path;
            entry.type = ref->type;
            entry.guid = ref->guid;
        }
        refObjects.push_back(std::move(entry));
    }
}

void SaveDataReference::OnAfterDeserialize()
{
    // A record read from a file is fresh, so a file without entries gives an empty list.
    SaveDataBaseObject* db = SaveDataBaseObject::Instance();
    engineObjects.clear();
    for (const auto& entry : refObjects) engineObjects.push_back(db ? db->Get(entry.guid) : nullptr);
}

} // namespace Cindral::Saves
