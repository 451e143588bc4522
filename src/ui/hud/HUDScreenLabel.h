#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// A mark that is one label drawn on screen over its unit: shown with its text, hidden by
// switching its object off. The label is a required child path under the field the kind names.
class HUDScreenLabel : public HUDElement {
public:
    void Hide() override;
    bool IsScreenElement() const override { return true; }

    Brasswick::Engine::Label* Text() const { return label.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit HUDScreenLabel(const char* labelField) : field(labelField) {}

    void Awake() override;
    // Activates the mark and writes its text.
    void ShowText(const std::string& text);

private:
    // The label named by the field, found when first there (a copy's children come after it wakes).
    void Find();

    const char* field;
    std::string labelPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> label;
};

} // namespace Cindral::Dungeon::UI
