/*
 * Checks a scene template by path and later makes objects from it. Load resolves the path under
 * the content root's templates folder, reads the file and parses it, but keeps just the path.
 * Instantiate hands that path to the active application's scene manager, so it can still fail
 * after a successful Load. Both look up the current application at each call and give null with a
 * message when there is none.
 */
#include "entities/EntityPrefab.h"

#include "entities/NodeModelMarker.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace Cindral::Dungeon::Entities {

std::shared_ptr<EntityPrefab> EntityPrefab::Load(std::string_view resourcesPath, std::string_view owner, std::string* error)
{
    // Writes "owner: message" when the caller asked for the cause, and gives the null result, so a
    // failing check can return in one statement.
    auto fail = [&](const std::string& message) -> std::shared_ptr<EntityPrefab> {
        if (error) *error = std::string(owner) + ": " + message;
        return nullptr;
    };
    if (resourcesPath.empty()) return fail("no template path");
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return fail("no application to load template '" + std::string(resourcesPath) + "' from");
    // Resolving, reading and parsing report trouble by exception; the handler turns it into the
    // same null result as the checks above.
    try {
        const auto file = Brasswick::Engine::ContentFile::Resolve(app->Scenes().ContentRoot() / "templates",
                                                                   resourcesPath, true);
        const std::string text = Brasswick::Engine::ContentFile::Read(file);
        // The builder's parse bounds the nesting; it throws on malformed text.
        const Brasswick::Engine::ObjectBuilder builder(app->Components(), "template '" + std::string(resourcesPath) + "'");
        const nlohmann::json document = builder.Parse(text);
        // Well-formed JSON is not enough: an array such as [1, 2] parses, yet is refused here.
        if (!document.is_object()) {
            return fail("template '" + std::string(resourcesPath) + "' is not a scene object");
        }
    } catch (const std::exception& failure) {
        return fail("template: " + std::string(failure.what()));
    }
    return std::make_shared<EntityPrefab>(std::string(resourcesPath));
}

Brasswick::Engine::GameObject* EntityPrefab::Instantiate(Brasswick::Engine::GameObject* parent, std::string* error) const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) {
        if (error) *error = "no application to instantiate template '" + path + "' in";
        return nullptr;
    }
    Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(path, parent, error);
    if (object && NodeModelMarker::DrawsNothing(*object)) {
        // A unit nobody can see cannot be played: it is shown as a marker of its side's colour.
        // Once per template and run of the game.
        static std::set<std::string, std::less<>> warned;
        static const Brasswick::Engine::Application* warnedIn = nullptr;
        // The set outlives an application, so it is emptied when another one is current; otherwise
        // a later run would stay silent about templates already reported.
        if (warnedIn != app) {
            warned.clear();
            warnedIn = app;
        }
        // insert gives true just for a path not yet in the set, which limits the warning but not
        // the marker: that is added to each such object.
        if (warned.insert(path).second) {
            Brasswick::Engine::Log::Warning("Template '" + path + "' has no model: its units are drawn as markers of their side's colour");
        }
        object->AddComponent<NodeModelMarker>();
    }
    return object;
}

} // namespace Cindral::Dungeon::Entities
