#include "hub/UIStarholdDeployWidgets.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Cindral::Hub {

void UIStarholdDeployWidgets::DestroyChildren(Brasswick::Engine::GameObject* parent)
{
    if (!parent) return;
    for (std::size_t i = parent->ChildCount(); i > 0; --i) {
        Brasswick::Engine::GameObject* child = parent->GetChild(i - 1);
        // Out of the parent now: the destroy itself waits for the end of the frame.
        child->SetParent(nullptr, false);
        Brasswick::Engine::GameObject::Destroy(child);
    }
}

Brasswick::Engine::GameObject* UIStarholdDeployWidgets::Make(const std::string& templatePath,
                                                             Brasswick::Engine::GameObject* parent,
                                                             std::string_view component, std::string_view field)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    std::string error = templatePath.empty() ? "no template set" : std::string();
    Brasswick::Engine::GameObject* made =
        app && error.empty() ? app->Scenes().Instantiate(templatePath, parent, &error) : nullptr;
    if (!made) {
        Brasswick::Engine::Log::Warning("[" + std::string(component) + "] field '" + std::string(field)
                                        + "': " + (error.empty() ? "cannot make '" + templatePath + "'" : error));
        return nullptr;
    }
    // Made under a parent, it sits at the parent's place; made at the root, it keeps the place
    // its own components chose on waking (a previewer's far from the scene).
    if (parent) {
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    return made;
}

} // namespace Cindral::Hub
