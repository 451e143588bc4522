#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::UI {

// Base of the constraints on an item widget: every frame the constraint asks its own IsValid
// and has the button refresh only when the answer differs from the last one. The widget is
// authored as the scene path ("Root/Child") of its object, under the member's field name, and
// found on first use (the button may ask before the constraint has woken).
class UiButtonConstraintSelfWatch : public UiButtonConstraint {
public:
    // The last answer; false at first, so a constraint valid from the start refreshes the
    // button on its first frame.
    bool isActive = false;

    bool IsValid() final;
    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    explicit UiButtonConstraintSelfWatch(const char* referenceField) : referenceField(referenceField) {}

    void Update() override;

    // Takes the widget from the object at the authored path (null when nothing is there).
    virtual void BindReference(Engine::GameObject* holder) = 0;
    // The constraint's own answer, asked once the authored widget has been looked up.
    virtual bool Evaluate() = 0;
    // For IsValid when the widget is not set: logs that once, and answers invalid.
    bool MissingReference();

private:
    const char* referenceField;
    std::string referencePath;
    bool referenceBound = false;
    bool missingLogged = false;
};

} // namespace Brasswick::UI
