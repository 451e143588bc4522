/*
 * Builds the engine's subsystems, runs them once per frame in a fixed order and takes them down
 * again. Tick settles the time step first, so the subsystems after it share one value, and
 * brackets the work with the scene manager's EnterFrame and LeaveFrame. The component list
 * gathered for Start and Update serves LateUpdate too and is emptied before deferred destroys are
 * flushed. Shutdown does its work once, whether the owner or the destructor calls it, and no frame
 * starts after it.
 */
#include "platform/core/Application.h"
#include "platform/core/RealClock.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/framework_support/IInputQueries.h"
#include "platform/input/DeviceUIInput.h"
#include "platform/input/InputSystem.h"
#include "platform/input/MousePointerSource.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"

#include <chrono>
#include <exception>
#include <thread>

namespace Brasswick::Engine {

// Members are built in the order the header declares them, and some rely on it: scenes takes the
// registry, animation and audio ask scenes for the content root, and the mouse and UI sources take
// the input system.
Application::Application(std::filesystem::path contentRoot, bool headless)
    : registry(std::make_unique<ComponentRegistry>()),
      scenes(std::make_unique<SceneManager>(contentRoot, *registry)),
      routines(std::make_unique<RoutineRunner>()), tweens(std::make_unique<TweenEngine>()),
      animation(std::make_unique<AnimationSystem>(scenes->ContentRoot())),
      window(std::make_unique<Window>()), render(std::make_unique<RenderSystem>(contentRoot)),
      physics(std::make_unique<PhysicsWorld>(contentRoot)), input(std::make_unique<InputSystem>()),
      mousePointer(std::make_unique<MousePointerSource>(input->GetMouse())),
      uiInput(std::make_unique<DeviceUIInput>(*input)), audio(std::make_unique<AudioSystem>(scenes->ContentRoot())), headless(headless)
{
    RenderComponents::Register(*registry);
    registry->Register<AudioSource>("AudioSource");
    registry->Register<Pathfinder>("Pathfinder");
    registry->Register<BehaviourTree>("BehaviourTree");
    input->LoadMapping(scenes->ContentRoot());
    audio->LoadTable();
    if (!headless) {
        audio->OpenDevice();
        input->StartControllers();
        IInputQueries::SetCurrent(&input->Queries());
    }
    if (current) {
        Log::Warning("Application: a second application replaces the current one");
    }
    current = this;
    Time::Reset();
    AnimationComponents::Register(*registry);
    PhysicsComponents::Register(*registry);
    physics->Pointer().SetSource(mousePointer.get());
    UIComponents::Register(*registry);
    UISystem::SetContentRoot(scenes->ContentRoot().string());
    render->SetOverlayBuilder(&UISystem::Draw);
}

// Shutdown comes first, while the subsystems that quit handlers may use still exist. Physics has
// to forget the mouse pointer source before that object is freed, because it was given a bare
// pointer.
Application::~Application()
{
    Shutdown();
    scenes.reset();
    routines.reset();
    tweens.reset();
    animation.reset();
    render.reset();
    audio.reset();
    physics->Pointer().SetSource(nullptr);
    mousePointer.reset();
    uiInput.reset();
    input.reset();
    window.reset();
    physics.reset();
    // A later application may have taken this place, and its claim is left alone.
    if (current == this) {
        current = nullptr;
    }
}

IUIInputSource& Application::UIInput()
{
    return *uiInput;
}

// Asked again just before each call, because an earlier component in the same pass may have
// disabled or destroyed this one.
bool Application::Updatable(const Component& component) const
{
    return component.lifetime.IsAlive() && component.started && component.IsActiveAndEnabled()
        && !component.IsDestroyPending();
}

void Application::Tick()
{
    if (shutDown) {
        return;
    }
    // A nested frame would refill frameComponents while an outer loop is walking it.
    if (ticking) {
        Log::Error("Application::Tick called from inside a frame; ignored");
        return;
    }
    ticking = true;
    scenes->EnterFrame();

    // Also the step of the first windowed frame, which has no earlier start to measure from.
    float step = kHeadlessStep;
    if (headless) {
        realtime += kHeadlessStep;
    } else {
        const double now = RealClock::Seconds();
        // A stall of 2 s counts as 1/3 s, both in the step and in realtime, so game time does not
        // leap.
        if (lastFrameStart >= 0.0) step = static_cast<float>(std::min(now - lastFrameStart, 1.0 / 3.0));
        lastFrameStart = now;
        realtime += step;
    }
    Time::BeginFrame(step, realtime);

    PumpEvents();
    input->BeginFrame(window->InputQueue(), Time::FrameCount());
    // Unfocused without "run in background", a window keeps drawing but the game waits.
    if (headless || runInBackground || window->HasFocus()) {
        scenes->ProcessPending();
        UISystem::Update();
        physics->Step(Time::DeltaTime());
        RunStartAndUpdate();
        tweens->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        animation->Update(Time::DeltaTime());
        TickRoutines();
        RunLateUpdate();
        scenes->FlushDestroys();
    }
    audio->Update(Time::UnscaledDeltaTime());
    window->Present(render->EndFrame(), render->Content(), screenNeverSleeps);
    TickEndOfFrame();
    PaceFrame();

    scenes->LeaveFrame();
    ticking = false;
}

void Application::PumpEvents()
{
    const WindowEvents& events = window->PumpEvents();
    if (events.quit) RequestQuit();
    if (events.focusChanges.empty()) return;
    std::vector<Component*> all;
    scenes->CollectComponents(all, false);
    for (bool focused : events.focusChanges) {
        // One list serves all the changes, so liveness is tested again for each: a handler may
        // have destroyed a component further on. Exceptions are caught per component, and the rest
        // still hear the change.
        for (Component* component : all) {
            if (!component->lifetime.IsAlive() || !component->IsActiveAndEnabled()) continue;
            try {
                component->OnApplicationFocus(focused);
            } catch (const std::exception& error) {
                Log::Exception(std::string("OnApplicationFocus: ") + error.what());
            } catch (...) {
                Log::Exception("OnApplicationFocus: an unknown exception");
            }
        }
    }
}

void Application::PaceFrame()
{
    if (headless || targetFrameRate <= 0 || lastFrameStart < 0.0) return;
    // Measured from the start of the frame, so its work counts: at 60 frames per second, a frame
    // that took 10 ms sleeps about 6.7 ms, and one that took 20 ms does not sleep.
    const double due = lastFrameStart + 1.0 / targetFrameRate;
    const double wait = due - RealClock::Seconds();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// The list is gathered before the Starts run, so components that a Start adds wait for the next
// frame.
void Application::RunStartAndUpdate()
{
    frameComponents.clear();
    scenes->CollectComponents(frameComponents, false);
    // Objects destroyed during the passes stay in memory until the frame ends, so these
    // pointers stay readable; the lifetime check skips the dead ones.
    for (Component* component : frameComponents) {
        if (component->lifetime.IsAlive() && !component->started && component->IsActiveAndEnabled()
            && !component->IsDestroyPending()) {
            component->DoStart();
        }
    }
    // A second loop, so the Starts due this frame have run before the first Update.
    for (Component* component : frameComponents) {
        if (!component->hasNoUpdate && Updatable(*component)) {
            component->Invoke(&Component::Update, "Update");
        }
    }
}

void Application::TickRoutines()
{
    routines->Tick();
}

// Walks the list gathered for Update, so components made since then, by a routine for example, are
// left out.
void Application::RunLateUpdate()
{
    for (Component* component : frameComponents) {
        if (!component->hasNoLateUpdate && Updatable(*component)) {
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
    // Set before the handlers run, so one that calls Shutdown again returns at once instead of
    // starting over.
    shutDown = true;
    scenes->EnterFrame();
    std::vector<Component*> all;
    scenes->CollectComponents(all, true);
    for (Component* component : all) {
        // Disabled components are told too, but not those that never awoke.
        if (component->lifetime.IsAlive() && component->awoken) {
            component->Invoke(&Component::OnApplicationQuit, "OnApplicationQuit");
        }
    }
    scenes->DestroyAll();
    scenes->LeaveFrame();
}

} // namespace Brasswick::Engine
