/*
 * Loads which visuals belong to which buff and answers lookups by the buff's runtime class.
 * LoadFields checks the scene data and fills the authored list, Initialize turns that list into
 * the class index, and GetGraphicData reads the index alone. An entry added to the list after
 * Initialize is therefore not found. The drone repair GUID stays text here and is parsed again by
 * BuffOrbdroneRepair.
 */
#include "data/BuffLibrary.h"

#include "data/Buff.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/util/Guid.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Libraries {

namespace {

constexpr const char* kGraphicDataField = "buffGraphicData";

std::string Describe(const Cindral::Dungeon::Data::Buff& buff)
{
    std::string text = "'";
    text += buff.name;
    text += "' (";
    text += buff.guid.ToString();
    text += ")";
    return text;
}

// A missing or null key gives an empty path, so either prefab may be left out; a number or other
// non-string value is reported as a failure.
std::string TemplatePath(const Engine::FieldReader& fields, const nlohmann::json& data, const char* key)
{
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    if (!it->is_string()) fields.Fail(kGraphicDataField, std::string(key) + " must be a template path");
    return it->get<std::string>();
}

} // namespace

BuffLibrary::BuffLibrary() = default;
BuffLibrary::~BuffLibrary() = default;

void BuffLibrary::LoadFields(const Engine::FieldReader& fields)
{
    buffOrbdroneRepairGuid = fields.GetString("buffOrbdroneRepairGuid", {});
    Engine::Guid parsed;
    // The parsed value is dropped, since the check is only there to catch malformed text at load.
    // Empty text passes.
    if (!buffOrbdroneRepairGuid.empty() && !Engine::Guid::TryParse(buffOrbdroneRepairGuid, parsed)) {
        fields.Fail("buffOrbdroneRepairGuid", "expected GUID text");
    }

    buffGraphicData.clear();
    const nlohmann::json& json = fields.Json();
    const auto list = json.is_object() ? json.find(kGraphicDataField) : json.end();
    if (list == json.end() || list->is_null()) return;
    if (!list->is_array()) fields.Fail(kGraphicDataField, "expected a list of {buff, graphicData}");
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object() || !entry.contains("buff")) {
            fields.Fail(kGraphicDataField, "every entry needs a buff");
        }
        // The conditional yields a temporary, either a copy of the authored object or an empty
        // one, and binding it to the const reference keeps it alive for the rest of the pass.
        const nlohmann::json& data = entry.contains("graphicData") ? entry.at("graphicData") : nlohmann::json::object();
        if (!data.is_object()) fields.Fail(kGraphicDataField, "graphicData must be an object");
        auto buff = fields.ResolveAsset<Buff>(entry.at("buff"), kGraphicDataField);
        if (!buff) continue;  // unknown GUIDs are reported by the reader
        buffGraphicData.emplace_back(std::move(buff), BuffGraphicData{TemplatePath(fields, data, "prefabIconObject"),
                                                                      TemplatePath(fields, data, "prefabWorldObject")});
    }
}

void BuffLibrary::Initialize()
{
    AssetLibrary::Initialize();
    // Which asset took each class, to name both on a clash.
    std::unordered_map<std::type_index, const Buff*> owners;
    for (const auto& [buff, data] : buffGraphicData) {
        if (!buff) continue;
        const std::type_index kind(typeid(*buff));
        // On a clash emplace inserts nothing and returns the earlier entry, so owner is the first
        // asset of the class. With classes A, B, A, C in the list, A and B stay indexed and C is
        // not found.
        const auto [owner, added] = owners.emplace(kind, buff.get());
        if (!added) {
            std::string message = "[BuffLibrary] buffs ";
            message += Describe(*owner->second);
            message += " and ";
            message += Describe(*buff);
            message += " are both of class ";
            message += buff->TypeName();
            message += "; one graphic data per class, the entries from here on are not indexed";
            Engine::Log::Error(message);
            return;
        }
        cachedBuffGraphicData.emplace(kind, data);
    }
}

// An entry for BuffStealth does not serve BuffMorvaneInfiltratorStealth, because typeid on the
// reference gives the most derived class. The pointer leads into the index and must not outlive
// it.
const BuffLibrary::BuffGraphicData* BuffLibrary::GetGraphicData(const Buff& buff) const
{
    const auto it = cachedBuffGraphicData.find(std::type_index(typeid(buff)));
    return it == cachedBuffGraphicData.end() ? nullptr : &it->second;
}

} // namespace Brasswick::Libraries
