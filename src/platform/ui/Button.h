#pragma once

#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

namespace Brasswick::Engine {

// Runs its click listeners on a left click or a submit while interactable. Content gives
// the authored calls as "onClick".
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() : onClick(this) {}
    CallbackList<>& OnClick() { return onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    // The navigation targets, then every "onClick" call's target: each must name an object.
    void CheckFieldPaths(const FieldReader& fields) const override;

private:
    CallbackList<> onClick;
};

} // namespace Brasswick::Engine
