/*
 * Submits the button on the frame its key is released. The base control's Update has already
 * checked activity and interactability by then, and Submit sends the toolkit's submit event rather
 * than raising OnTriggered directly.
 */
#include "framework/UI/Buttons/UiButtonKeyboardControlButton.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/scene/FieldReader.h"

#include <string>

namespace Brasswick::UI {

void UiButtonKeyboardControlButton::UpdateKeyboard()
{
    const Engine::InputSystem* input = Engine::InputSystem::Current();
    if (!input || !input->GetKeyboard().GetKeyUp(keyCode)) return;
    if (UiButton* button = Button()) button->Submit();
}

void UiButtonKeyboardControlButton::LoadFields(const Engine::FieldReader& fields)
{
    needControlActive = fields.GetBool("needControlActive", needControlActive);
    // Without the field the current key stays, Escape unless changed; needControlActive has been
    // read by then either way.
    if (!fields.Has("keyCode")) return;
    const std::string name = fields.GetString("keyCode", "");
    const Engine::KeyCode parsed = Engine::KeyCodeTable::Parse(name);
    if (parsed == Engine::KeyCode::None) fields.Fail("keyCode", "\"" + name + "\" is not a key name");
    keyCode = parsed;
}

} // namespace Brasswick::UI
