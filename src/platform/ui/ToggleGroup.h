#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Brasswick::Engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff the one on may be turned off.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& Toggles() const { return toggles; }

    void LoadFields(const FieldReader& fields) override;

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Turns every other toggle off, telling each.
    void TurnOthersOff(Toggle* keep);

    std::vector<Toggle*> toggles;
    bool allowSwitchOff = false;
};

} // namespace Brasswick::Engine
