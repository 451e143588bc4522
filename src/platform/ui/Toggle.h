#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

namespace Brasswick::Engine {

class ToggleGroup;

// On or off, flipped by a click or submit; value-changed listeners hear every change. In a
// group, turning one on turns the group's other one off first (its listeners run first).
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

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);

    bool isOn = false;
    ObjectRef<ToggleGroup> group;
    std::string groupPath;
    CallbackList<bool> onValueChanged;
};

} // namespace Brasswick::Engine
