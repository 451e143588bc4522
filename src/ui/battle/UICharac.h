#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/mission/IUIElement.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// One statistics line of the statistics panel: a label, a value, and the lines its hover shows
// in the cursor tooltip. Content fields (child paths below the line): "txtLabel", "txtValue"
// (labels). A path naming nothing fails the load; a part left unset is skipped.
class UICharac : public Brasswick::Engine::Component,
                 public IUIElement,
                 public Brasswick::Engine::IPointerEnterHandler,
                 public Brasswick::Engine::IPointerExitHandler {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Empties both texts.
    void Initialize() override;
    void Show() {}
    void Hide() override {}
    void SetValue(const std::string& label, const std::string& value);
    void SetDescription(std::vector<std::string> lines) { descriptions = std::move(lines); }

    // The description lines in white on the cursor tooltip; the exit hides it.
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Label* TxtLabel() const;
    Brasswick::Engine::Label* TxtValue() const;

    std::vector<std::string> descriptions;

private:
    std::string txtLabel;
    std::string txtValue;
};

} // namespace Cindral::Dungeon::UI
