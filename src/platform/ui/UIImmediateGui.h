#pragma once

#include "platform/framework_support/IImmediateGui.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIRect.h"

#include <map>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class IUIInputSource;
class UIFont;

// The immediate-mode pass drawn after the canvases: the framework's developer overlays
// (the console) draw through it. Controls flow top-down inside a window (full width) or
// left to right inside a horizontal group; a scroll view fills the window's remaining height,
// clips and scrolls by the wheel. Buttons fire on the press inside them; a hovered button
// shows its tooltip at the pointer. Pointer input comes from the current event system's
// source (its frame state), so it answers the same scripted or real devices as the widgets.
// Every control is also a draw-list item ("Gui..." kinds), so headless runs record them.
class UIImmediateGui : public IImmediateGui {
public:
    static constexpr float kLineHeight = 22.0f;
    static constexpr int kFontSize = 14;

    // Starts a pass into the frame's UI list, with the pointer read from `input` (null: none).
    void Begin(DrawList& frame, const IUIInputSource* input);
    void End();

    float ScreenWidth() const override;
    float ScreenHeight() const override;
    GuiRect Window(int id, const GuiRect& rect, const std::function<void(int)>& content,
                   std::string_view title) override;
    void DragWindow(const GuiRect& handle) override;
    glm::vec2 BeginScrollView(glm::vec2 position) override;
    void EndScrollView() override;
    std::string TextArea(std::string_view text) override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    bool Button(const GuiContent& content) override;
    void SetColor(const Color& color) override { tint = color; }
    void SetContentColor(const Color& color) override { contentTint = color; }
    void DrawTexture(const GuiRect& rect, const GuiTexture& texture) override;
    bool Toggle(bool value, const GuiContent& content) override;

private:
    struct Flow {
        UIRect area;        // screen rectangle (y up) the controls go in
        float cursorX = 0.0f;
        float cursorTop = 0.0f;  // distance below area's top
        bool horizontal = false;
        float rowHeight = 0.0f;
        bool clipped = false;
        UIRect clip;
        float scroll = 0.0f;
        float contentHeight = 0.0f;
    };
    void EnsureFlow();
    // The next control's screen box for that size (width 0: the full width).
    UIRect Place(float width, float height);
    // A draw-list item of this window, clipped like the current flow.
    DrawList::UiItem Item(const std::string& kind, const UIRect& rect, const Color& color, std::string text) const;
    void Box(const std::string& kind, const UIRect& rect, const Color& color, const std::string& text = {});
    void Text(const std::string& kind, const UIRect& rect, std::string_view text, bool wrap);
    bool Hovered(const UIRect& rect) const;
    UIRect ToScreen(const GuiRect& rect) const;
    float TextWidth(std::string_view text) const;

    DrawList* frame = nullptr;
    const IUIInputSource* input = nullptr;
    std::vector<Flow> flows;
    Color tint{1, 1, 1, 1};
    Color contentTint{1, 1, 1, 1};
    int windowId = -1;
    GuiRect windowRect;
    std::map<int, bool> dragging;
    std::string tooltip;
    glm::vec2 lastPointer{0.0f};
};

} // namespace Brasswick::Engine
