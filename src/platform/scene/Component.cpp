/*
 * Guards the lifecycle callbacks and ties routines to their component. Each Do method updates its
 * flag before it runs the callback through Invoke, so a re-entrant call does not run the same
 * callback twice. SetEnabled drives DoEnable and DoDisable, and routines go to the application's
 * runner with the component's address as their key.
 */
#include "platform/scene/Component.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePool.h"

#include <exception>
#include <string>

namespace Brasswick::Engine {

Component::Component() = default;

void* Component::operator new(std::size_t size) { return ScenePool::Allocate(size); }

// The virtual destructor makes size that of the most derived class, matching what Allocate was
// given.
void Component::operator delete(void* block, std::size_t size) noexcept { ScenePool::Release(block, size); }

Component::~Component()
{
    // A routine left running could resume after the component it works on is gone.
    StopAllRoutines();
    lifetime.End();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    Application* app = Application::Current();
    if (!app) {
        Log::Warning("StartRoutine: there is no application to run routines");
        return {};
    }
    if (!owner || !owner->ActiveInHierarchy() || IsDestroyPending()) {
        Log::Warning("StartRoutine: '" + (owner ? owner->Name() : std::string("?"))
                     + "' is inactive or being destroyed; the routine is not started");
        return {};
    }
    return app->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (Application* app = Application::Current()) {
        app->Routines().Stop(handle);
    }
}

void Component::StopAllRoutines()
{
    if (Application* app = Application::Current()) {
        app->Routines().StopAll(this);
    }
}

Transform* Component::GetTransform() const
{
    return owner ? &owner->GetTransform() : nullptr;
}

void Component::SetEnabled(bool value)
{
    if (enabled == value) {
        return;
    }
    enabled = value;
    // On an inactive object, or once destruction is pending, only the flag changes and no callback
    // runs.
    if (!owner || !owner->ActiveInHierarchy() || destroyPending) {
        return;
    }
    if (enabled) {
        DoEnable();
    } else {
        DoDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && owner && owner->ActiveInHierarchy();
}

bool Component::IsDestroyPending() const
{
    return destroyPending || (owner && owner->IsDestroyPending());
}

void Component::LoadFields(const FieldReader&) {}

void Component::CheckFieldPaths(const FieldReader&) const {}

void Component::Invoke(Callback callback, const char* what)
{
    // Caught here so that one failing callback does not keep the caller from going on to other
    // components.
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        std::string name = owner ? owner->Name() : std::string("?");
        Log::Exception(std::string(what) + " on '" + name + "' threw: " + error.what());
    } catch (...) {
        std::string name = owner ? owner->Name() : std::string("?");
        Log::Exception(std::string(what) + " on '" + name + "' threw an unknown exception");
    }
}

void Component::DoAwake()
{
    // Once dying is set, a component that never awoke stays that way.
    if (awoken || dying) {
        return;
    }
    awoken = true;
    Invoke(&Component::Awake, "Awake");
}

void Component::DoEnable()
{
    // OnEnable cannot come before Awake, nor twice without an OnDisable between.
    if (enableCalled || !awoken) {
        return;
    }
    enableCalled = true;
    Invoke(&Component::OnEnable, "OnEnable");
}

void Component::DoDisable()
{
    // A component that never had OnEnable, such as one disabled from the start, gets no OnDisable.
    if (!enableCalled) {
        return;
    }
    enableCalled = false;
    Invoke(&Component::OnDisable, "OnDisable");
}

void Component::DoStart()
{
    if (started) {
        return;
    }
    // Set first, so a Start that throws is not tried again.
    started = true;
    Invoke(&Component::Start, "Start");
}

} // namespace Brasswick::Engine
