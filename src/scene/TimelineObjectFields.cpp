/*
 * Turns the scene data of timeline components into usable values: ease names become eases, and
 * paths become live objects looked up through ScenePath. It keeps no state, so each call searches
 * the scene again. FindAll goes through Find for each path, so both treat empty and missing paths
 * alike.
 */
#include "scene/TimelineObjectFields.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Easing.h"
#include "scene/ScenePath.h"

namespace Cindral::Scene {

Brasswick::Engine::Ease TimelineObjectFields::ReadEase(const Brasswick::Engine::FieldReader& fields, std::string_view name,
                                                       Brasswick::Engine::Ease fallback)
{
    // Only an absent field takes the fallback; a present one has to name an ease.
    if (!fields.Has(name)) return fallback;
    const std::string text = fields.GetString(name, "");
    const auto ease = Brasswick::Engine::Easing::FromName(text);
    if (!ease) fields.Fail(name, "unknown ease '" + text + "'");
    // Relies on Fail not returning, as ease holds nothing after a failed lookup.
    return *ease;
}

std::vector<Brasswick::Engine::GameObject*> TimelineObjectFields::FindAll(const Brasswick::Engine::GameObject& owner,
                                                                          const std::string& field,
                                                                          const std::vector<std::string>& paths)
{
    std::vector<Brasswick::Engine::GameObject*> found;
    for (const std::string& path : paths) {
        // Skipped paths leave no gap, so indices here may not match those in paths.
        if (Brasswick::Engine::GameObject* object = Find(owner, field, path)) found.push_back(object);
    }
    return found;
}

Brasswick::Engine::GameObject* TimelineObjectFields::Find(const Brasswick::Engine::GameObject& owner, const std::string& field,
                                                          const std::string& path)
{
    if (path.empty()) return nullptr;
    Brasswick::Engine::GameObject* object = ScenePath::Find(owner, path);
    if (!object) ScenePath::ReportMissing(owner, field, path);
    return object;
}

} // namespace Cindral::Scene
