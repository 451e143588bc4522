/*
 * Runs one SDL2 window and its renderer: it opens them, sorts SDL events into WindowEvents, paints
 * draw lists and applies display settings. Open fills a State step by step and hands it to the
 * private constructor only when window and renderer both exist, so the other methods use them
 * unchecked. The real window size is written to Screen after opening and after each resolution
 * change, and Describe reads it from there. Pump only reports a resize; its caller passes it on to
 * Screen.
 */
#include "platform/window/SdlWindowBackend.h"

#include "platform/core/Log.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowEvents.h"

#include <SDL.h>

#include <cstring>

namespace Brasswick::Engine {

// Owns the SDL handles and one start of the video subsystem. Create it only after
// SDL_InitSubSystem has succeeded, because the destructor gives that start back. Handles may be
// null, so an Open that stops halfway cleans up by dropping its State.
struct SdlWindowBackend::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Cursor* cursor = nullptr;
    std::string rendererName;
    bool software = false;

    ~State()
    {
        // The renderer belongs to the window and goes before it; the video subsystem goes last
        // because the other calls need it.
        if (cursor) SDL_FreeCursor(cursor);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SdlWindowBackend::SdlWindowBackend(std::unique_ptr<State> value) : state(std::move(value)) {}

SdlWindowBackend::~SdlWindowBackend() = default;

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const std::string& title, int width, int height,
                                                         bool fullScreen, std::string& why)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!state->window) {
        why = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // Index -1 takes the first driver that supports the flags. The software renderer is tried
    // next, and Open gives up only when both fail.
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED);
    if (!state->renderer) {
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
        state->software = true;
    }
    if (!state->renderer) {
        why = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer, &info);
    state->rendererName = info.name ? info.name : "unknown";
    int w = width, h = height;
    SDL_GetWindowSize(state->window, &w, &h);
    Screen::Resized(w, h);
    SDL_DisplayMode mode{};
    // When the query fails, Screen keeps the display size it had.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(state->window), &mode) == 0) {
        Screen::SetDisplaySize(mode.w, mode.h);
    }
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(std::move(state)));
}

std::string SdlWindowBackend::Describe() const
{
    return "SDL2 window " + std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + " ("
           + state->rendererName + " renderer)";
}

void SdlWindowBackend::Pump(WindowEvents& out)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            out.quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: out.focusChanges.push_back(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: out.focusChanges.push_back(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Later changes overwrite earlier ones: 800x600 then 1024x768 in one pump reports
                // 1024x768.
                out.resized = true;
                out.width = event.window.data1;
                out.height = event.window.data2;
                break;
            default: break;
            }
        } else {
            InputEvent input;
            input.type = event.type;
            input.timestamp = event.common.timestamp;
            // The whole event is copied byte for byte below, so the raw buffer must hold the
            // largest SDL event.
            static_assert(sizeof(SDL_Event) <= sizeof(input.raw));
            std::memcpy(input.raw.data(), &event, sizeof(SDL_Event));
            out.input.push_back(input);
        }
    }
}

void SdlWindowBackend::Present(const DrawList& frame)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(state->renderer, 0, 0, 0, 255);
    SDL_RenderClear(state->renderer);
    SoftwarePainter::Paint(state->renderer, frame, h);
    SDL_RenderPresent(state->renderer);
}

void SdlWindowBackend::ApplyResolution(int width, int height, bool fullScreen)
{
    // Full screen is left before the resize, so the size is set on an ordinary window. Desktop
    // full screen takes the desktop's size instead: a request for 1280x720 skips the resize, and
    // the size read back replaces it in Screen.
    SDL_SetWindowFullscreen(state->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(state->window, width, height);
    int w = width, h = height;
    SDL_GetWindowSize(state->window, &w, &h);
    Screen::Resized(w, h);
}

void SdlWindowBackend::ApplyVSync(int count)
{
    // Only on and off are passed on, so a count of 2 acts like 1.
    if (SDL_RenderSetVSync(state->renderer, count > 0 ? 1 : 0) != 0) {
        Log::Warning(std::string("Window: vertical sync cannot change: ") + SDL_GetError());
    }
}

void SdlWindowBackend::ApplyScreenSaver(bool allowSleep)
{
    if (allowSleep) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void SdlWindowBackend::ApplyCursor(bool visible, const Texture* picture, int hotX, int hotY)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    SDL_Cursor* next = nullptr;
    if (picture) {
        // The surface borrows the texture's pixels, 4 bytes each, and is freed before this call
        // ends; the colour cursor does not need it afterwards.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->Pixels().data()),
                                                                  picture->Width(), picture->Height(), 32,
                                                                  picture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            next = SDL_CreateColorCursor(surface, hotX, hotY);
            SDL_FreeSurface(surface);
        }
        if (!next) Log::Warning(std::string("Window: cursor picture refused: ") + SDL_GetError());
    }
    // The new cursor is set before the old one is freed, so the cursor in use is not the one
    // destroyed. With no picture, SDL's own default is shown and null is stored, so the default is
    // not freed here.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (state->cursor) SDL_FreeCursor(state->cursor);
    state->cursor = next;
}

} // namespace Brasswick::Engine
