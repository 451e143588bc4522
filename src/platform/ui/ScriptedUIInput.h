#pragma once

#include "platform/ui/IUIInputSource.h"

#include <string>

namespace Brasswick::Engine {

// Injected input for headless runs and tests: what is queued shows up in the next frame the
// event system reads (BeginFrame moves it in), then clears, except the pointer position and
// held buttons, which stay until changed.
class ScriptedUIInput : public IUIInputSource {
public:
    void MovePointer(glm::vec2 position) { next.position = position; }
    void Press(int button);
    void Release(int button);
    void Scroll(glm::vec2 delta) { next.scroll += delta; }
    void Move(glm::vec2 axis) { next.move = axis; }
    void Submit() { next.submit = true; }
    void Cancel() { next.cancel = true; }
    void Type(std::string_view text) { next.text += text; }
    void Backspace() { ++next.backspaces; }

    void BeginFrame() override;
    glm::vec2 PointerPosition() const override { return now.position; }
    bool ButtonDown(int button) const override;
    bool ButtonHeld(int button) const override;
    bool ButtonUp(int button) const override;
    glm::vec2 ScrollDelta() const override { return now.scroll; }
    glm::vec2 MoveAxis() const override { return now.move; }
    bool SubmitDown() const override { return now.submit; }
    bool CancelDown() const override { return now.cancel; }
    std::string_view TypedText() const override { return now.text; }
    int Backspaces() const override { return now.backspaces; }

private:
    struct Frame {
        glm::vec2 position{0.0f};
        bool held[3] = {false, false, false};
        bool down[3] = {false, false, false};
        bool up[3] = {false, false, false};
        glm::vec2 scroll{0.0f};
        glm::vec2 move{0.0f};
        bool submit = false;
        bool cancel = false;
        std::string text;
        int backspaces = 0;
    };
    Frame next;
    Frame now;
};

} // namespace Brasswick::Engine
