/*
 * Maps GUIDs to scene objects in two stages. LoadFields parses the entries into authoredPaths, and
 * Resolve later turns those paths into object references, once the scene is loaded. Awake triggers
 * that step, and both lookups go through UniqueObjectsData, which tries it again if it has not
 * happened yet.
 */
#include "saves/UniqueObjectManager.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObjectPath.h"

#include <nlohmann/json.hpp>

namespace Cindral::Saves {

void UniqueObjectManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    if (!fields.Has("uniqueObjectsData")) return;
    const nlohmann::json& list = fields.Json().at("uniqueObjectsData");
    if (!list.is_array()) fields.Fail("uniqueObjectsData", "expected a list");
    std::vector<std::pair<Brasswick::Engine::Guid, std::string>> entries;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) fields.Fail("uniqueObjectsData", "expected {\"key\", \"value\"} per entry");
        const auto key = entry.find("key");
        Brasswick::Engine::Guid guid;
        // The order of the tests matters: the missing key is ruled out before the iterator is
        // dereferenced, and the text is parsed only once it is known to be a string.
        if (key == entry.end() || !key->is_string() || !Brasswick::Engine::Guid::TryParse(key->get<std::string>(), guid)) {
            fields.Fail("uniqueObjectsData", "every entry needs a GUID text as \"key\"");
        }
        std::string path;
        if (const auto value = entry.find("value"); value != entry.end() && !value->is_null()) {
            if (!value->is_string()) fields.Fail("uniqueObjectsData", "\"value\" must be an object path or null");
            path = value->get<std::string>();
        }
        entries.emplace_back(guid, std::move(path));
    }
    // The new list is installed only after the loop has gone through every entry; clearing the
    // flag makes the next Resolve look the new paths up.
    authoredPaths = std::move(entries);
    uniqueObjectsData.clear();
    resolved = false;
}

void UniqueObjectManager::Awake()
{
    Resolve();
}

void UniqueObjectManager::Resolve()
{
    const Brasswick::Engine::GameObject* self = GetGameObject();
    // Returning before the flag is set leaves the paths in place, so a call made while the scene
    // is still loading costs nothing and a later one does the work.
    if (resolved || !self || !self->GetScene() || !self->GetScene()->IsLoaded()) return;
    resolved = true;
    for (const auto& [guid, path] : authoredPaths) {
        Brasswick::Engine::GameObject* object =
            path.empty() ? nullptr : Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), path);
        // An entry authored with a null or empty path is accepted silently; a path that leads
        // nowhere is logged. Both stay in the list with a null object, which keeps the file's
        // order.
        if (!object && !path.empty()) {
            std::string message = "UniqueObjectManager: no object at '";
            message.append(path).append("' for the guid ").append(guid.ToString());
            Brasswick::Engine::Log::Warning(message);
        }
        uniqueObjectsData.emplace_back(guid, object);
    }
    authoredPaths.clear();
}

const std::vector<UniqueObjectManager::Entry>& UniqueObjectManager::UniqueObjectsData()
{
    Resolve();
    return uniqueObjectsData;
}

Brasswick::Engine::GameObject* UniqueObjectManager::GetData(const Brasswick::Engine::Guid& guid)
{
    if (guid.IsEmpty()) return nullptr;
    for (const auto& [key, object] : UniqueObjectsData()) {
        if (key == guid) return object.Get();
    }
    return nullptr;
}

Brasswick::Engine::Guid UniqueObjectManager::GetGuid(const Brasswick::Engine::GameObject* object)
{
    // Without this test a null argument would match the first entry that has no object and return
    // its GUID.
    if (!object) return {};
    for (const auto& [key, mapped] : UniqueObjectsData()) {
        if (mapped.Get() == object) return key;
    }
    return {};
}

} // namespace Cindral::Saves
