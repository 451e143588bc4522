/*
 * Maps content assets to GUID texts and back for the save files. LoadFields reads the authored
 * entries into refObjects and then calls BuildDataBase, which derives two ordered lists and a
 * position index for each. Get and GetRef look through those indexes, so they answer from the last
 * build, and a change to refObjects shows there only after another one. A failed lookup is logged
 * and does not throw. The constructor and destructor keep the static instance that the dump reads.
 */
#include "saves/SaveDataBaseObject.h"

#include "platform/content/ContentAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace Cindral::Saves {

namespace {

constexpr const char* kClassName = "Cindral.Saves.SaveDataBaseObject";

// The asset's text form: "name (Type)", or "null".
std::string AssetText(const Brasswick::Engine::ContentAsset* asset)
{
    if (!asset) return "null";
    std::string text = asset->name;
    text.append(" (").append(asset->TypeName()).append(")");
    return text;
}

// Hashes the address, not the content, so the number can differ from run to run; it is used in log
// texts and must not be stored.
std::size_t AssetHash(const Brasswick::Engine::ContentAsset* asset)
{
    return std::hash<const void*>{}(asset);
}

} // namespace

SaveDataBaseObject::SaveDataBaseObject()
{
    // The object constructed last becomes the instance.
    instance = this;
}

SaveDataBaseObject::~SaveDataBaseObject()
{
    // An older object destroyed after a newer one was made must leave the newer one registered,
    // hence the comparison.
    if (instance == this) instance = nullptr;
}

void SaveDataBaseObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    scriptableObjectsPath = fields.GetStringList("scriptableObjectsPath");
    refObjects.clear();
    if (fields.Has("refObjects")) {
        const nlohmann::json& list = fields.Json().at("refObjects");
        if (!list.is_array()) fields.Fail("refObjects", "expected a list");
        for (const nlohmann::json& entry : list) {
            if (entry.is_null()) {
                // A null entry keeps its place in refObjects, so the count and the dump show it;
                // BuildDataBase skips it.
                refObjects.push_back(nullptr);
                continue;
            }
            if (!entry.is_object()) fields.Fail("refObjects", "expected an object per entry");
            auto ref = std::make_shared<RefObject>();
            // A missing or null text reads as empty, while any other type that is not a string
            // fails the load. An empty guid gets through here and is sorted out by BuildDataBase.
            auto text = [&](const char* name) {
                auto it = entry.find(name);
                if (it == entry.end() || it->is_null()) return std::string();
                if (!it->is_string()) fields.Fail("refObjects", std::string(name) + " must be a text");
                return it->get<std::string>();
            };
            ref->path = text("path");
            ref->type = text("type");
            ref->guid = text("guid");
            if (auto it = entry.find("refObj"); it != entry.end()) ref->refObj = fields.ResolveAsset(*it, "refObjects");
            refObjects.push_back(std::move(ref));
        }
    }
    // Has to come last, since the lists and indexes are made from the finished refObjects.
    BuildDataBase();
}

void SaveDataBaseObject::BuildDataBase()
{
    // All four are cleared together: the indexes hold positions in the lists, and one left over
    // would point at the wrong entry or past the end.
    assetDataBase.clear();
    assetDataBaseReversed.clear();
    assetIndex.clear();
    reversedIndex.clear();
    for (const auto& ref : refObjects) {
        if (!ref) continue;
        // An entry without a GUID would write its asset under "" and read back whatever else has
        // none; leaving it out makes the asset unregistered, which is logged when written.
        if (ref->guid.empty()) {
            Brasswick::Engine::Log::Error(std::string(kClassName) + " has an entry without a guid for the object "
                                          + AssetText(ref->refObj.get()) + "; it is left out");
            continue;
        }
        if (assetIndex.contains(ref->guid)) {
            Brasswick::Engine::Log::Error(std::string(kClassName) + " has the guid " + ref->guid
                                          + " twice; the first entry is kept");
            continue;
        }
        // An entry without an asset skips this test, so several may have no asset as long as their
        // GUIDs differ.
        if (ref->refObj && reversedIndex.contains(ref->refObj.get())) {
            Brasswick::Engine::Log::Error(std::string(kClassName) + " has the object " + AssetText(ref->refObj.get())
                                          + " twice; the first entry is kept");
            continue;
        }
        // The size before the append is the new entry's position. With entries g1 (asset X), g2
        // (no asset) and g3 (asset Y), assetIndex gets 0, 1 and 2, but reversedIndex gets X at 0
        // and Y at 1, so a position from one index must not be used in the other list. The raw
        // pointer keys stay valid because assetDataBase shares ownership of the same assets.
        assetIndex.emplace(ref->guid, assetDataBase.size());
        assetDataBase.emplace_back(ref->guid, ref->refObj);
        if (ref->refObj) {
            reversedIndex.emplace(ref->refObj.get(), assetDataBaseReversed.size());
            assetDataBaseReversed.emplace_back(ref->refObj.get(), ref);
        }
    }
}

std::shared_ptr<Brasswick::Engine::ContentAsset> SaveDataBaseObject::Get(const std::string& guid) const
{
    if (auto it = assetIndex.find(guid); it != assetIndex.end()) {
        // A registered GUID whose entry has no asset falls through to the same error and null as
        // an unknown one.
        if (const auto& asset = assetDataBase[it->second].second) return asset;
    }
    Brasswick::Engine::Log::Error(std::string(kClassName) + " needs an object with the guid " + guid);
    return nullptr;
}

// For a registered asset this returns the database's own entry, not a copy, so a change to it
// changes the database. Otherwise the caller gets a fresh reference with at most the type filled
// in. A null asset ends up there too, since null is not put into reversedIndex.
std::shared_ptr<SaveDataBaseObject::RefObject>
SaveDataBaseObject::GetRef(const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset) const
{
    if (auto it = reversedIndex.find(asset.get()); it != reversedIndex.end()) {
        return assetDataBaseReversed[it->second].second;
    }
    auto ref = std::make_shared<RefObject>();
    if (asset) ref->type = std::string(asset->TypeName());
    Brasswick::Engine::Log::Error(std::string(kClassName) + " needs a guid for the object "
                                  + AssetText(asset.get()) + " "
                                  + std::to_string(AssetHash(asset.get())));
    return ref;
}

std::string SaveDataBaseObject::GetLogDataBase()
{
    // refObjects is a vector here, so the "Instance.refObjects null" form cannot arise; and
    // the reversed map holds neither null keys nor null entries, so its short forms cannot
    // either.
    if (!instance) return "SaveDataBaseObject Instance null\n";
    // The three counts may differ: refObjects includes null and left-out entries, assetDataBase
    // has the accepted ones, and assetDataBaseReversed just those of them with an asset.
    const SaveDataBaseObject& db = *instance;
    std::string text = "SaveDataBaseObject refObjects Count: ";
    text.append(std::to_string(db.refObjects.size())).append(" list:\n");
    for (const auto& ref : db.refObjects) {
        if (!ref) {
            text += "SaveDataBaseObject refObject null\n";
            continue;
        }
        text.append("Guid: ").append(ref->guid).append(" HashCode: null Object: ").append(AssetText(ref->refObj.get()));
        text.append(" Path: ").append(ref->path).append("\n");
    }
    text.append("SaveDataBaseObject assetDataBase Count: ").append(std::to_string(db.assetDataBase.size()));
    text.append(" list:\n");
    for (const auto& [guid, asset] : db.assetDataBase) {
        text.append("Guid: ").append(guid).append(" HashCode: null Object: ").append(AssetText(asset.get())).append("\n");
    }
    text.append("SaveDataBaseObject assetDataBaseReversed Count: ");
    text.append(std::to_string(db.assetDataBaseReversed.size())).append(" list:\n");
    for (const auto& [asset, ref] : db.assetDataBaseReversed) {
        text.append("Key HashCode: ").append(std::to_string(AssetHash(asset))).append(" Key Object: ");
        text.append(AssetText(asset)).append("\nGuid: ").append(ref->guid).append(" HashCode: ");
        text.append(std::to_string(AssetHash(ref->refObj.get()))).append(" Object: ").append(AssetText(ref->refObj.get()));
        text.append(" Path: ").append(ref->path).append("\n");
    }
    return text;
}

} // namespace Cindral::Saves
