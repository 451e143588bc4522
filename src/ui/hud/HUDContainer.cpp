/*
 * Turns a list of template paths into HUD elements under the container. LoadFields reads the list
 * and declares each non-empty path as a required template; Init later makes the copies in list
 * order. A copy that cannot be made costs a warning and its own entry, not the rest.
 */
#include "ui/hud/HUDContainer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/HUDLibrary.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

void HUDContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without the field the present list stays, and its paths are still declared below.
    if (fields.Has("huds")) huds = fields.GetStringList("huds");
    for (const std::string& path : huds) {
        if (!path.empty()) fields.RequireTemplate("huds", path);
    }
}

// Does nothing without a running application. No copy is remembered, so a second call would add a
// second set.
void HUDContainer::Init()
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    const bool touch = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::TOUCH;
    for (const std::string& listed : huds) {
        if (listed.empty()) continue;
        std::string path = listed;
        if (touch && library && !library->prefabHUDElementTextInfo.empty() && path == library->prefabHUDElementTextInfo) {
            path = library->prefabHUDElementTextInfoConsole;
        }
        std::string error;
        Brasswick::Engine::GameObject* copy = app->Scenes().Instantiate(path, GetGameObject(), &error);
        if (!copy) {
            Brasswick::Engine::Log::Warning("HUDContainer \"" + GetGameObject()->Name() + "\": cannot make '" + path +
                                            "': " + error);
            continue;
        }
        copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
}

} // namespace Cindral::Dungeon::UI
