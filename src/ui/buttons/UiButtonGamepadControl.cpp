/*
 * Fetches the input player at each update and calls UpdateGamepad only when there is one, so
 * subclasses can use `player` there without a null check. It also gives them a shared button-down
 * test and readers that check mapping and action numbers from content.
 */
#include "ui/buttons/UiButtonGamepadControl.h"

#include "platform/input/InputMapping.h"
#include "platform/scene/FieldReader.h"

#include <string>

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControl::UpdateControl()
{
    player = ControllerManager::Player();
    if (player) UpdateGamepad();
}

bool UiButtonGamepadControl::MappingOrActionDown(MAPPING mapping, ACTION action) const
{
    if (!player) return false;
    // A mapping that is set but not down falls through to the action, so with both set either one
    // can trigger.
    if (mapping != MAPPING::NONE && player->GetButtonDown(ControllerManager::GetActionId(mapping))) return true;
    return action != ACTION::NONE && player->GetButtonDown(ControllerManager::GetActionId(action));
}

UiButtonGamepadControl::MAPPING UiButtonGamepadControl::ReadMapping(const Brasswick::Engine::FieldReader& fields,
                                                                    const char* name, MAPPING fallback)
{
    const int value = fields.GetInt(name, static_cast<int>(fallback));
    // 10 lies inside the range but is refused as well: 9 and 11 pass, 10 and 21 fail.
    if (value < 0 || value > static_cast<int>(MAPPING::DPAD_RIGHT) || value == 10) {
        fields.Fail(name, "no controller mapping " + std::to_string(value));
    }
    return static_cast<MAPPING>(value);
}

UiButtonGamepadControl::ACTION UiButtonGamepadControl::ReadAction(const Brasswick::Engine::FieldReader& fields,
                                                                  const char* name, ACTION fallback)
{
    const int value = fields.GetInt(name, static_cast<int>(fallback));
    if (value < 0 || value > static_cast<int>(ACTION::CANCEL)) fields.Fail(name, "no controller action " + std::to_string(value));
    return static_cast<ACTION>(value);
}

} // namespace Cindral::Dungeon::UI
