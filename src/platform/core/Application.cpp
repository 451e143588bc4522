#include "platform/core/Application.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/TweenEngine.h"

namespace Brasswick::Engine {

Application::Application(std::filesystem::path contentRoot, bool headless)
    : registry(std::make_unique<ComponentRegistry>()),
      scenes(std::make_unique<SceneManager>(std::move(contentRoot), *registry)),
      routines(std::make_unique<RoutineRunner>()), tweens(std::make_unique<TweenEngine>()),
      animation(std::make_unique<AnimationSystem>(scenes->ContentRoot())), headless(headless)
{
    if (current) {
        Log::Warning("Application: a second application replaces the current one");
    }
    current = this;
    Time::Reset();
    AnimationComponents::Register(*registry);
}

Application::~Application()
{
    Shutdown();
    scenes.reset();
    routines.reset();
    tweens.reset();
    animation.reset();
    if (current == this) {
        current = nullptr;
    }
}

bool Application::Updatable(const Component& component) const
{
    return component.lifetime->IsAlive() && component.started && component.IsActiveAndEnabled()
        && !component.IsDestroyPending();
}

void Application::Tick()
{
    if (shutDown) {
        return;
    }
    if (ticking) {
        Log::Error("Application::Tick called from inside a frame; ignored");
        return;
    }
    ticking = true;
    scenes->EnterFrame();

    // The windowed backend will measure and pace real frames; until it lands every run
    // advances by the fixed headless step.
    realtime += kHeadlessStep;
    Time::BeginFrame(kHeadlessStep, realtime);

    scenes->ProcessPending();
    RunStartAndUpdate();
    tweens->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    animation->Update(Time::DeltaTime());
    TickRoutines();
    RunLateUpdate();
    scenes->FlushDestroys();
    TickEndOfFrame();

    scenes->LeaveFrame();
    ticking = false;
}

void Application::RunStartAndUpdate()
{
    frameComponents.clear();
    scenes->CollectComponents(frameComponents, false);
    // Objects destroyed during the passes stay in memory until the frame ends, so these
    // pointers stay readable; the lifetime check skips the dead ones.
    for (Component* component : frameComponents) {
        if (component->lifetime->IsAlive() && !component->started && component->IsActiveAndEnabled()
            && !component->IsDestroyPending()) {
            component->DoStart();
        }
    }
    for (Component* component : frameComponents) {
        if (Updatable(*component)) {
            component->Invoke(&Component::Update, "Update");
        }
    }
}

void Application::TickRoutines()
{
    routines->Tick();
}

void Application::RunLateUpdate()
{
    for (Component* component : frameComponents) {
        if (Updatable(*component)) {
            component->Invoke(&Component::LateUpdate, "LateUpdate");
        }
    }
    frameComponents.clear();
}

void Application::TickEndOfFrame()
{
    routines->TickEndOfFrame();
}

void Application::Shutdown()
{
    if (shutDown) {
        return;
    }
    shutDown = true;
    scenes->EnterFrame();
    std::vector<Component*> all;
    scenes->CollectComponents(all, true);
    for (Component* component : all) {
        if (component->lifetime->IsAlive() && component->awoken) {
            component->Invoke(&Component::OnApplicationQuit, "OnApplicationQuit");
        }
    }
    scenes->DestroyAll();
    scenes->LeaveFrame();
}

} // namespace Brasswick::Engine
