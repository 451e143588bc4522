#pragma once

#include <string>

namespace Brasswick::Engine {

struct DrawList;
struct WindowEvents;
class Texture;

// Where frames go and events come from: the SDL2 window, or nothing at all (headless).
class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;

    virtual bool IsHeadless() const = 0;
    // A short text for the log: "SDL2 window 1280x720 (software renderer)".
    virtual std::string Describe() const = 0;
    // Appends this frame's events to `out`.
    virtual void Pump(WindowEvents& out) = 0;
    virtual void Present(const DrawList& frame) = 0;
    virtual void ApplyResolution(int width, int height, bool fullScreen) = 0;
    virtual void ApplyVSync(int count) = 0;
    virtual void ApplyScreenSaver(bool allowSleep) = 0;
    // Null picture: the system's arrow.
    virtual void ApplyCursor(bool visible, const Texture* picture, int hotX, int hotY) = 0;
};

} // namespace Brasswick::Engine
