/*
 * Creates effect objects from templates and starts them. Instantiate builds the object through the
 * application's scenes, and the header's Take looks for the wanted component on it, calling Refuse
 * when there is none. The Play functions share one order: check for null, place, aim if there is a
 * destination, then play.
 */
#include "vfx/VFXManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXContainer.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Effects {

namespace {

// "Cindral::Dungeon::Effects::VFX" rather than its mangled form, for the error.
std::string ClassName(const std::type_info& type)
{
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling
    // fails, the raw type name is used, so the error still names something.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

Brasswick::Engine::GameObject* VFXManager::Instantiate(std::string_view templatePath, const char* what)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // The scenes name the template and the field that failed themselves.
    if (app) return app->Scenes().Instantiate(templatePath);
    Brasswick::Engine::Log::Error(std::string("[VFXManager] no application: the ") + what + " template \"" +
                                  std::string(templatePath) + "\" cannot be made");
    return nullptr;
}

// Logs the missing class, then destroys the new object, since the caller gets null and would have
// no way to reach it.
void VFXManager::Refuse(Brasswick::Engine::GameObject* object, std::string_view templatePath, const std::type_info& type)
{
    Brasswick::Engine::Log::Error("[VFXManager] the template \"" + std::string(templatePath) + "\" has no " +
                                  ClassName(type) + " on its root");
    Brasswick::Engine::GameObject::Destroy(object);
}

// `what` only words the warning, so one check serves every kind of effect.
bool VFXManager::Present(const void* subject, const char* what)
{
    if (subject) return true;
    Brasswick::Engine::Log::Warning(std::string("[VFXManager] no ") + what + " to play");
    return false;
}

void VFXManager::Play(VFX* effect, glm::vec3 position, glm::vec3 direction)
{
    if (!Present(effect, "effect")) return;
    effect->SetPosition(position, direction, true);
    effect->Play();
}

void VFXManager::PlayProjectile(VFXProjectile* projectile, glm::vec3 position, glm::vec3 destination)
{
    if (!Present(projectile, "projectile")) return;
    // The direction is the plain difference: from (1, 0, 0) to (4, 0, 0) it is (3, 0, 0).
    // Placement and destination are both set before Play, so the projectile starts out already
    // aimed.
    projectile->SetPosition(position, destination - position, true);
    projectile->SetDestination(destination);
    projectile->Play();
}

void VFXManager::PlayContainer(VFXContainer* container, glm::vec3 position, glm::vec3 direction)
{
    if (!Present(container, "container")) return;
    container->SetPosition(position, direction);
    container->Play();
}

void VFXManager::PlayProjectileContainer(VFXProjectileContainer* container, glm::vec3 position, glm::vec3 destination)
{
    if (!Present(container, "projectile container")) return;
    container->SetPosition(position, destination - position);
    container->SetDestination(destination);
    container->Play();
}

void VFXManager::PlayProjectileContainer(VFXProjectileContainer* container, Brasswick::Engine::Transform* start,
                                         glm::vec3 destination)
{
    if (!Present(container, "projectile container")) return;
    // Unlike the overload above, which passes a direction, this one hands over the node and the
    // destination point itself.
    container->SetPosition(start, destination);
    container->SetDestination(destination);
    container->Play();
}

} // namespace Cindral::Dungeon::Effects
