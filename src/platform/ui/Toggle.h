#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

namespace Brasswick::Engine {

class Graphic;
class ToggleGroup;

// On or off, flipped by a click or submit; value-changed listeners hear every change. In a
// group, turning one on turns the group's other one off first (its listeners run first).
// Its graphic (the check mark, optional) is shown while it is on, however the value was set.
// Scene fields: "isOn", "group" (object path from a root of the scene), "graphic" (path of
// the check mark's object below the toggle, with a graphic), "onValueChanged".
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() : onValueChanged(this) {}

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Without telling the listeners.
    void SetIsOnWithoutNotify(bool value);
    CallbackList<bool>& OnValueChanged() { return onValueChanged; }
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);
    Graphic* CheckGraphic() const { return graphic.Get(); }
    void SetCheckGraphic(Graphic* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    ObjectRef<ToggleGroup> group;
    std::string groupPath;
    ObjectRef<Graphic> graphic;
    std::string graphicPath;
    CallbackList<bool> onValueChanged;
};

} // namespace Brasswick::Engine
