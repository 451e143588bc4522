#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

class UIStarholdCostHandler;

// The hub's display of the currency owned. Hidden when it starts, shown once the return from
// the tutorial is over; while enabled its counter counts to each new amount owned.
// Scene field: "costHandler" (path below the display of the counter's object).
class UIStarholdResources : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    Brasswick::Engine::ObjectRef<UIStarholdCostHandler> costHandler;

    // Shown, with the amount owned, only once the return from the tutorial is over.
    void Initialize() override;
    // Activate the display with the amount owned; deactivate it.
    void Show();
    void Hide();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // The counter set at once to the amount owned.
    void ShowOwned();
    void OnResourceDataValueChanged(int value);

    std::string costHandlerPath;
    bool listening = false;
    // Show or Hide called: the start leaves the display as it is.
    bool shownOrHidden = false;
};

} // namespace Cindral::Hub
