#pragma once

#include "platform/scene/Component.h"
#include "ui/UIPanelEvent.h"

#include <string_view>

namespace Brasswick::Engine {
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// An open-or-closed block of screen. It draws nothing: the panel effects on its object show
// each change, animated or at once. Scene fields: "state" ("OPEN" or "CLOSE", applied at once
// at start-up), "active" (false: animated opens and closes are ignored).
class UIPanel : public Brasswick::Engine::Component {
public:
    enum class STATE { OPEN = 0, CLOSE = 1 };

    STATE state = STATE::OPEN;
    UIPanelEvent<STATE, bool> OnChangeState;
    UIPanelEvent<bool> OnOpen;
    UIPanelEvent<bool> OnClose;
    bool active = true;

    void Open() { Open(false); }
    void Close() { Close(false); }
    // An animated open when closed, else an animated close.
    void Toggle();
    // Animated: nothing when already open or while not active. Instant: always applies and
    // raises, so the effects run even without a change.
    virtual void Open(bool instant);
    virtual void Close(bool instant);

    STATE GetState() const { return state; }
    // Looked up on first use; null when the object has none.
    Brasswick::Engine::RectTransform* RectTransform();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    void ReportFailure(std::string_view event, std::string_view what) const;

    Brasswick::Engine::RectTransform* rectTransform = nullptr;
};

} // namespace Cindral::Dungeon::UI
