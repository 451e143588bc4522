/*
 * Forwards static calls to the physics world of the current application. Each query goes through
 * Require, which looks the world up afresh and logs an error when there is none; the query then
 * returns a neutral result in place of the world's answer. No world pointer is kept between calls,
 * so a change of application is picked up by the next call.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Brasswick::Engine {

namespace {

// Takes the caller's name so the log shows which call failed, for example "Physics::Raycast: no
// application is running". Callers must still test the result for null.
PhysicsWorld* Require(const char* what)
{
    PhysicsWorld* world = Physics::World();
    if (!world) Log::Error(std::string("Physics::") + what + ": no application is running");
    return world;
}

} // namespace

// Stays silent on null, so code can use it to ask whether physics is available; Require adds the
// error.
PhysicsWorld* Physics::World()
{
    Application* app = Application::Current();
    return app ? &app->Physics() : nullptr;
}

int Physics::NameToLayer(std::string_view name)
{
    PhysicsWorld* world = Require("NameToLayer");
    return world ? world->Layers().NameToLayer(name) : -1;
}

std::string Physics::LayerToName(int layer)
{
    PhysicsWorld* world = Require("LayerToName");
    return world ? world->Layers().LayerToName(layer) : std::string();
}

// The fallback 0 has no layer bit set, so a query given that mask matches no collider.
int Physics::GetMask(std::initializer_list<std::string_view> names)
{
    PhysicsWorld* world = Require("GetMask");
    return world ? world->Layers().GetMask(names) : 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask)
{
    PhysicsWorld* world = Require("Raycast");
    return world && world->Raycast(ray, hit, maxDistance, mask);
}

// On the fallback path the results are left untouched; read just as many entries as the returned
// count.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask)
{
    PhysicsWorld* world = Require("RaycastNonAlloc");
    return world ? world->RaycastNonAlloc(ray, results, maxDistance, mask) : 0;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int mask)
{
    PhysicsWorld* world = Require("RaycastAll");
    return world ? world->RaycastAll(ray, maxDistance, mask) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int mask)
{
    PhysicsWorld* world = Require("Linecast");
    return world && world->Linecast(start, end, mask);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int mask)
{
    PhysicsWorld* world = Require("Linecast");
    return world && world->Linecast(start, end, hit, mask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int mask)
{
    PhysicsWorld* world = Require("SphereCastAll");
    return world ? world->SphereCastAll(ray, radius, maxDistance, mask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int mask)
{
    PhysicsWorld* world = Require("OverlapSphere");
    return world ? world->OverlapSphere(center, radius, mask) : std::vector<Collider*>{};
}

bool Physics::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation, int mask)
{
    PhysicsWorld* world = Require("CheckBox");
    return world && world->CheckBox(center, halfExtents, rotation, mask);
}

} // namespace Brasswick::Engine
