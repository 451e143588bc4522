#include "vfx/VFXManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <glm/geometric.hpp>

#include <string>

namespace Cindral::Dungeon::Effects {

Brasswick::Engine::GameObject* VFXManager::Instantiate(std::string_view templatePath, const char* what)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // The scenes name the template and the field that failed themselves.
    if (app) return app->Scenes().Instantiate(templatePath);
    Brasswick::Engine::Log::Error(std::string("[VFXManager] no application: the ") + what + " template \"" +
                                  std::string(templatePath) + "\" cannot be made");
    return nullptr;
}

void VFXManager::Refuse(Brasswick::Engine::GameObject* object, std::string_view templatePath)
{
    Brasswick::Engine::Log::Error("[VFXManager] the template \"" + std::string(templatePath) +
                                  "\" has no effect of the kind asked for");
    Brasswick::Engine::GameObject::Destroy(object);
}

void VFXManager::Play(VFX& effect, glm::vec3 position, glm::vec3 direction)
{
    effect.SetPosition(position, direction, true);
    effect.Play();
}

void VFXManager::PlayProjectileContainer(VFXProjectileContainer& container, glm::vec3 position, glm::vec3 destination)
{
    Brasswick::Engine::Transform& transform = container.GetGameObject()->GetTransform();
    transform.SetPosition(position);
    if (glm::distance(position, destination) > 0.0f) transform.LookAt(destination);
    container.SetDestination(destination);
    container.Play();
}

void VFXManager::PlayProjectileContainer(VFXProjectileContainer& container, Brasswick::Engine::Transform& start,
                                         glm::vec3 destination)
{
    PlayProjectileContainer(container, start.Position(), destination);
}

} // namespace Cindral::Dungeon::Effects
