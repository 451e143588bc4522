#pragma once

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"
#include "platform/ui/CallbackList.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UI {

class UIConstraint;

// A keyboard shortcut: when its key goes down, and every constraint holds, it clicks the
// button on its object or raises its own event.
// Scene fields: "keyCode" (key name), "constraints" (list of {"type": kind, ...its fields}),
// "triggerButtonOnClick" (bool), "onTrigger" (callback list).
class UIButtonKeyboard : public Brasswick::Engine::Component {
public:
    UIButtonKeyboard();
    ~UIButtonKeyboard() override;

    Brasswick::Engine::KeyCode keyCode = Brasswick::Engine::KeyCode::None;
    std::vector<std::unique_ptr<UIConstraint>> constraints;
    bool triggerButtonOnClick = false;
    Brasswick::Engine::CallbackList<> onTrigger{this};

    // Nothing when a constraint fails (checked in order, stopping at the first); else the
    // button's click (or nothing without a button) or onTrigger.
    void Trigger();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
