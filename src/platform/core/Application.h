#pragma once

#include "platform/core/ThreadPriority.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class AnimationSystem;
class AudioSystem;
class Component;
class ComponentRegistry;
class PhysicsWorld;
class DeviceUIInput;
class IUIInputSource;
class InputSystem;
class MousePointerSource;
class RenderSystem;
class RoutineRunner;
class SceneManager;
class TweenEngine;
class Window;

// The frame loop. Owns the component registry, the scene manager, the window and the
// renderer. One frame (Tick):
//   1. Time::BeginFrame (headless: a fixed step of 1/30 s; windowed: the real time since the
//      last frame, at most 1/3 s)
//   2. the window's event pump: quit asks the loop to end, focus changes reach components
//      (OnApplicationFocus), resizes reach Screen; the input devices then take the other
//      events and the scripted input due this frame (InputSystem::BeginFrame), so every
//      Update of the frame reads the same key, mouse, touch and pad state
//   3. pending scene work: unloads, background-load steps and activations, asset releases;
//      then the UI: layout of every canvas, and event routing (UISystem::Update)
//  3b. physics (PhysicsWorld::Step, scaled frame time): rigid bodies move, new contacts are
//      reported, then mouse events on the collider under the pointer
//   4. Start of every active-and-enabled component not yet started, then Update of every
//      started one, in scene load order (the kept scene last), hierarchy order depth first
//   5. tweens (TweenEngine::Update: creation order, scaled or unscaled frame time)
//   6. timeline directors, then animators (AnimationSystem::Update, scaled frame time)
//   7. routines
//   8. LateUpdate, same order (behaviour trees tick here: after the task manager's Update
//      and the frame's routines, see BehaviourTree)
//   9. deferred destroys
//  10. audio (AudioSystem::Update, unscaled frame time): attached one-shots follow their
//      objects, the listener placed during the updates applies, event states advance and
//      every voice is mixed
//  11. rendering: the frame's draw list is built (3D views, full-screen passes, title cards,
//      then the UI: layout again, canvases in sort order), screenshots written, the window
//      shows it
//  12. end-of-frame routines
//  13. windowed only: a wait until the target frame rate's next frame is due
// Components added during a frame are not updated before the next one. A windowed game that
// lost focus without "run in background" still pumps, takes input, mixes sound and draws,
// but skips steps 3 to 9.
//
// Made with the animation-side and physics components and AudioSource registered, the
// content's action map ("input/actions.json") and audio event table ("audio/events.json")
// loaded. Windowed, it opens the audio device (recording instead when there is none), starts
// the game controllers and answers the framework's input queries from the real devices.
//
// The application under construction becomes Application::Current(), the one instance that
// static helpers (GameObject::FindObjectsOfType) go through; destroying it clears Current().
class Application {
public:
    static constexpr float kHeadlessStep = 1.0f / 30.0f;

    explicit Application(std::filesystem::path contentRoot, bool headless = true);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current() { return current; }

    ComponentRegistry& Components() { return *registry; }
    SceneManager& Scenes() { return *scenes; }
    RoutineRunner& Routines() { return *routines; }
    TweenEngine& Tweens() { return *tweens; }
    AnimationSystem& Animation() { return *animation; }
    RenderSystem& Render() { return *render; }
    PhysicsWorld& Physics() { return *physics; }
    Window& GetWindow() { return *window; }
    InputSystem& Input() { return *input; }
    // The devices as the UI's event systems read them; windowed runs install it in every
    // event system that has no source of its own.
    IUIInputSource& UIInput();
    AudioSystem& Audio() { return *audio; }

    void Tick();
    // OnApplicationQuit to every component, then every scene torn down. Also run by the
    // destructor when not called before; Tick does nothing after it.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

    // A non-zero exit code (a start-up that cannot go on) is kept for the process to return;
    // a later plain quit does not clear it.
    void RequestQuit(int exitCode = 0)
    {
        quitRequested = true;
        if (exitCode != 0) this->exitCode = exitCode;
    }
    bool IsQuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }

    bool IsHeadless() const { return headless; }
    // Frames per second the windowed loop paces to; -1 (the default) for no cap.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    bool RunInBackground() const { return runInBackground; }
    void SetRunInBackground(bool value) { runInBackground = value; }
    // Keep the screen from dimming or sleeping while the game runs.
    bool ScreenNeverSleeps() const { return screenNeverSleeps; }
    void SetScreenNeverSleeps(bool value) { screenNeverSleeps = value; }
    // The share background loads may take (recorded only, see ThreadPriority).
    ThreadPriority BackgroundLoadingPriority() const { return backgroundLoadingPriority; }
    void SetBackgroundLoadingPriority(ThreadPriority value) { backgroundLoadingPriority = value; }

private:
    void RunStartAndUpdate();
    void TickRoutines();
    void RunLateUpdate();
    void TickEndOfFrame();
    void PumpEvents();
    void PaceFrame();
    bool Updatable(const Component& component) const;

    static inline Application* current = nullptr;

    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<TweenEngine> tweens;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<InputSystem> input;
    // The mouse as the pointer of the colliders' mouse events.
    std::unique_ptr<MousePointerSource> mousePointer;
    std::unique_ptr<DeviceUIInput> uiInput;
    std::unique_ptr<AudioSystem> audio;
    // The frame's component list, kept to reuse its memory.
    std::vector<Component*> frameComponents;
    double realtime = 0.0;
    // Windowed: the steady clock's reading at the start of the last frame, in seconds.
    double lastFrameStart = -1.0;
    int targetFrameRate = -1;
    bool headless;
    bool quitRequested = false;
    bool shutDown = false;
    bool ticking = false;
    bool runInBackground = false;
    bool screenNeverSleeps = false;
    int exitCode = 0;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
};

} // namespace Brasswick::Engine
