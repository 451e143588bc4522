#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The weapon spirit's text panel: the odds of what an angry spirit does to the next shot.
// Content field: "txtDescription" (child path of a label). A path naming nothing fails the
// load; left unset, the panel shows without text.
class UIVessant : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    // Shows the panel: the critical line alone, or the cancel, weak-shot and critical lines.
    void Show(bool onlyCritical);
    bool IsShown() const;

    Brasswick::Engine::Label* TxtDescription() const;

private:
    std::string txtDescription;
};

} // namespace Cindral::Dungeon::UI
