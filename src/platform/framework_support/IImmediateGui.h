#pragma once

#include "platform/framework_support/GuiContent.h"
#include "platform/framework_support/GuiRect.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

struct GuiTexture;

// The immediate-mode GUI that developer overlays draw with, once per GUI pass. Only what the
// framework's overlays use. Current() is the headless recorder until a backend is set.
class IImmediateGui {
public:
    virtual ~IImmediateGui() = default;

    virtual float ScreenWidth() const = 0;
    virtual float ScreenHeight() const = 0;

    // A movable window; content(id) draws its inside. Returns the window's new box.
    virtual GuiRect Window(int id, const GuiRect& rect, const std::function<void(int)>& content,
                           std::string_view title) = 0;
    // Makes the window draggable by that box (window coordinates).
    virtual void DragWindow(const GuiRect& handle) = 0;
    // Returns the scroll position after the user's scrolling.
    virtual glm::vec2 BeginScrollView(glm::vec2 position) = 0;
    virtual void EndScrollView() = 0;
    // A text area; returns the text after the user's edits (ignore it for a read-only field).
    virtual std::string TextArea(std::string_view text) = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // True in the pass in which the button was pressed.
    virtual bool Button(const GuiContent& content) = 0;
    // A check box with its label; returns the value after this pass's press.
    virtual bool Toggle(bool value, const GuiContent& content) = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual void SetContentColor(const Color& color) = 0;
    // The texture stretched over the box, tinted by the current colour.
    virtual void DrawTexture(const GuiRect& rect, const GuiTexture& texture) = 0;

    static IImmediateGui& Current();
    // Null restores the headless recorder.
    static void SetCurrent(IImmediateGui* gui);
};

} // namespace Brasswick::Engine
