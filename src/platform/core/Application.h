#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Component;
class ComponentRegistry;
class RoutineRunner;
class SceneManager;

// The frame loop. Owns the component registry and the scene manager. One frame (Tick):
//   1. Time::BeginFrame (headless: a fixed step of 1/30 s)
//   2. pending scene work: unloads, background-load steps and activations, asset releases
//   3. Start of every active-and-enabled component not yet started, then Update of every
//      started one, in scene load order (the kept scene last), hierarchy order depth first
//   4. routines
//   5. LateUpdate, same order (behaviour trees tick here: after the task manager's Update
//      and the frame's routines, see BehaviourTree)
//   6. deferred destroys
//   7. end-of-frame routines
// Components added during a frame are not updated before the next one.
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

    void Tick();
    // OnApplicationQuit to every component, then every scene torn down. Also run by the
    // destructor when not called before; Tick does nothing after it.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    bool IsHeadless() const { return headless; }
    // Frames per second the windowed loop paces to; -1 (the default) for no cap.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    bool RunInBackground() const { return runInBackground; }
    void SetRunInBackground(bool value) { runInBackground = value; }
    // Keep the screen from dimming or sleeping while the game runs.
    bool ScreenNeverSleeps() const { return screenNeverSleeps; }
    void SetScreenNeverSleeps(bool value) { screenNeverSleeps = value; }

private:
    void RunStartAndUpdate();
    void TickRoutines();
    void RunLateUpdate();
    void TickEndOfFrame();
    bool Updatable(const Component& component) const;

    static inline Application* current = nullptr;

    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<RoutineRunner> routines;
    // The frame's component list, kept to reuse its memory.
    std::vector<Component*> frameComponents;
    double realtime = 0.0;
    int targetFrameRate = -1;
    bool headless;
    bool quitRequested = false;
    bool shutDown = false;
    bool ticking = false;
    bool runInBackground = false;
    bool screenNeverSleeps = false;
};

} // namespace Brasswick::Engine
