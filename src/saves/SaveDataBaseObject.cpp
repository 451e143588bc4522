#include "saves/SaveDataBaseObject.h"

#include "platform/content/ContentAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace Cindral::Saves {

namespace {

constexpr const char* kClassName = "Cindral.Saves.SaveDataBaseObject";

std::string AssetText(const Brasswick::Engine::ContentAsset& asset)
{
    return asset.name + " (" + std::string(asset.TypeName()) + ")";
}

std::size_t AssetHash(const Brasswick::Engine::ContentAsset* asset)
{
    return std::hash<const void*>{}(asset);
}

} // namespace

SaveDataBaseObject::SaveDataBaseObject()
{
    instance = this;
}

SaveDataBaseObject::~SaveDataBaseObject()
{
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
                refObjects.push_back(nullptr);
                continue;
            }
            if (!entry.is_object()) fields.Fail("refObjects", "expected an object per entry");
            auto ref = std::make_shared<RefObject>();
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
    BuildDataBase();
}

void SaveDataBaseObject::BuildDataBase()
{
    assetDataBase.clear();
    assetDataBaseReversed.clear();
    for (const auto& ref : refObjects) {
        if (!ref) continue;
        if (!assetDataBase.emplace(ref->guid, ref->refObj).second) {
            Brasswick::Engine::Log::Error(std::string(kClassName) + " has the guid " + ref->guid
                                          + " twice; the first entry is kept");
        }
        if (ref->refObj && !assetDataBaseReversed.emplace(ref->refObj.get(), ref).second) {
            Brasswick::Engine::Log::Error(std::string(kClassName) + " has the object " + AssetText(*ref->refObj)
                                          + " twice; the first entry is kept");
        }
    }
}

std::shared_ptr<Brasswick::Engine::ContentAsset> SaveDataBaseObject::Get(const std::string& guid) const
{
    auto it = assetDataBase.find(guid);
    if (it != assetDataBase.end() && it->second) return it->second;
    Brasswick::Engine::Log::Error(std::string(kClassName) + " needs an object with the guid " + guid);
    return nullptr;
}

std::shared_ptr<SaveDataBaseObject::RefObject>
SaveDataBaseObject::GetRef(const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset) const
{
    if (asset) {
        auto it = assetDataBaseReversed.find(asset.get());
        if (it != assetDataBaseReversed.end()) return it->second;
    }
    auto ref = std::make_shared<RefObject>();
    if (asset) ref->type = std::string(asset->TypeName());
    Brasswick::Engine::Log::Error(std::string(kClassName) + " needs a guid for the object "
                                  + (asset ? AssetText(*asset) : std::string("null")) + " "
                                  + std::to_string(AssetHash(asset.get())));
    return ref;
}

std::string SaveDataBaseObject::GetLogDataBase()
{
    if (!instance) return "SaveDataBaseObject Instance null\n";
    const SaveDataBaseObject& db = *instance;
    auto assetText = [](const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset) {
        return asset ? AssetText(*asset) : std::string("null");
    };
    std::string text = "SaveDataBaseObject refObjects Count: " + std::to_string(db.refObjects.size()) + " list:\n";
    for (const auto& ref : db.refObjects) {
        if (!ref) {
            text += "SaveDataBaseObject refObject null\n";
            continue;
        }
        text += "Guid: " + ref->guid + " HashCode: null Object: " + assetText(ref->refObj) + " Path: " + ref->path + "\n";
    }
    text += "SaveDataBaseObject assetDataBase Count: " + std::to_string(db.assetDataBase.size()) + " list:\n";
    for (const auto& [guid, asset] : db.assetDataBase) {
        text += "Guid: " + guid + " HashCode: null Object: " + assetText(asset) + "\n";
    }
    text += "SaveDataBaseObject assetDataBaseReversed Count: " + std::to_string(db.assetDataBaseReversed.size())
            + " list:\n";
    for (const auto& [asset, ref] : db.assetDataBaseReversed) {
        text += "Key HashCode: " + std::to_string(AssetHash(asset)) + " Key Object: "
                + (asset ? AssetText(*asset) : std::string("null")) + "\nGuid: " + ref->guid + " HashCode: "
                + std::to_string(AssetHash(ref->refObj.get())) + " Object: " + assetText(ref->refObj)
                + " Path: " + ref->path + "\n";
    }
    return text;
}

} // namespace Cindral::Saves
