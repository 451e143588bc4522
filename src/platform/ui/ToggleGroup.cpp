/*
 * Keeps a duplicate-free list of plain toggle pointers, which toggles enter and leave through
 * Toggle, and switches off all but one on request.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Brasswick::Engine {

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::Add(Toggle* toggle)
{
    if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) toggles.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) { std::erase(toggles, toggle); }

void ToggleGroup::TurnOthersOff(Toggle* keep)
{
    // SetIsOn runs listeners, and one of them may move a toggle to another group, which changes
    // the list; the loop therefore walks a copy.
    const auto copy = toggles;
    for (Toggle* toggle : copy) {
        if (toggle != keep && toggle->IsOn()) toggle->SetIsOn(false);
    }
}

void ToggleGroup::LoadFields(const FieldReader& fields)
{
    allowSwitchOff = fields.GetBool("allowSwitchOff", allowSwitchOff);
}

} // namespace Brasswick::Engine
