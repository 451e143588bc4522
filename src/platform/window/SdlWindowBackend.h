#pragma once

#include "platform/window/IWindowBackend.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {

// The SDL2 window and renderer. The frame's draw list is drawn with SDL_RenderGeometry; the
// depth-and-normals mode, replacement shaders, stencil, command lists, image effects and the
// software cursor mode are recorded in the draw list and not drawn.
class SdlWindowBackend : public IWindowBackend {
public:
    ~SdlWindowBackend() override;

    // Null, with the reason in `why`, when SDL's video or the window cannot start.
    static std::unique_ptr<SdlWindowBackend> Open(const std::string& title, int width, int height, bool fullScreen,
                                                  std::string& why);

    bool IsHeadless() const override { return false; }
    std::string Describe() const override;
    void Pump(WindowEvents& out) override;
    void Present(const DrawList& frame) override;
    void ApplyResolution(int width, int height, bool fullScreen) override;
    void ApplyVSync(int count) override;
    void ApplyScreenSaver(bool allowSleep) override;
    void ApplyCursor(bool visible, const Texture* picture, int hotX, int hotY) override;

private:
    struct State;
    explicit SdlWindowBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

} // namespace Brasswick::Engine
