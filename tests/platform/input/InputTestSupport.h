#pragma once

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/SceneTestSupport.h"

#include <cstdint>

namespace InputTests {

// A headless application over the shipped content, driven by scripted input.
struct ScriptedApp {
    Brasswick::Engine::Application app{SceneTests::ContentDir()};

    Brasswick::Engine::InputSystem& Input() { return app.Input(); }
    Brasswick::Engine::ScriptedInput& Script() { return app.Input().Script(); }
    // The number the next Tick's frame will have.
    std::int64_t NextFrame() const { return Brasswick::Engine::Time::FrameCount() + 1; }
    void Tick() { app.Tick(); }
};

} // namespace InputTests
