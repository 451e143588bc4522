#pragma once

#include "platform/framework_support/IImmediateGui.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// The headless immediate-mode GUI: draws nothing, records every call in order, and presses
// the buttons whose text is in `pressed` (once each) and flips the toggles whose text is in
// `flipped` (once each). Keeps the newest kMaxCalls calls, so a
// headless game run drawing every frame stays bounded.
class RecordingImmediateGui : public IImmediateGui {
public:
    struct Call {
        std::string what;   // "Window", "DragWindow", "TextArea", "Button", "DrawTexture", ...
        std::string text;   // title, text, button text or texture name
        std::string extra;  // window id, button tooltip
        GuiRect rect;
        Color color;
    };

    static constexpr std::size_t kMaxCalls = 4096;

    float screenWidth = 1280.0f;
    float screenHeight = 720.0f;
    std::set<std::string> pressed;
    std::set<std::string> flipped;
    std::vector<Call> calls;

    float ScreenWidth() const override { return screenWidth; }
    float ScreenHeight() const override { return screenHeight; }
    GuiRect Window(int id, const GuiRect& rect, const std::function<void(int)>& content,
                   std::string_view title) override;
    void DragWindow(const GuiRect& handle) override;
    glm::vec2 BeginScrollView(glm::vec2 position) override;
    void EndScrollView() override;
    std::string TextArea(std::string_view text) override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    bool Button(const GuiContent& content) override;
    // Recorded with "on" or "off" (the value it was given) as extra.
    bool Toggle(bool value, const GuiContent& content) override;
    void SetColor(const Color& color) override;
    void SetContentColor(const Color& color) override;
    void DrawTexture(const GuiRect& rect, const GuiTexture& texture) override;

    // The recorded calls of one kind.
    std::vector<Call> Of(std::string_view what) const;

private:
    void Record(Call call);
};

} // namespace Brasswick::Engine
