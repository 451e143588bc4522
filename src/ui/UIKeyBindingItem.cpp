/*
 * Lets a player rebind one action from a settings row. A click opens the dialog and sets the
 * listening flags; Update then polls the keyboard until a bindable key goes down, and either
 * stores it or raises the in-use notice. The label text is read back from the configuration, which
 * holds the binding, so the row keeps no key of its own. Label and dialog are looked up by path on
 * each use, and a missing one is skipped.
 */
#include "ui/UIKeyBindingItem.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/UIWindowManager.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI {

using Boot::GameConfigKeyBinding;
using Brasswick::Engine::InputSystem;
using Brasswick::Engine::KeyCode;
using Brasswick::Engine::KeyCodeTable;

namespace {

// Keys a binding may take: no mouse or pad button, never Escape (which leaves menus).
bool Bindable(KeyCode code)
{
    if (code == KeyCode::Escape) return false;
    const std::string_view name = KeyCodeTable::Name(code);
    // The test goes by the spelling in the key table, so a key whose name contains either word is
    // refused.
    return name.find("Mouse") == std::string_view::npos && name.find("Joystick") == std::string_view::npos;
}

// The first bindable key that went down this frame, in ascending code order.
KeyCode FirstKeyDown()
{
    const InputSystem* input = InputSystem::Current();
    if (!input) return KeyCode::None;
    for (KeyCode code : KeyCodeTable::All()) {
        if (Bindable(code) && input->GetKeyboard().GetKeyDown(code)) return code;
    }
    return KeyCode::None;
}

} // namespace

void UIKeyBindingItem::SetWindow(UIWindowManager* manager, Brasswick::Engine::GameObject* alreadyUse)
{
    windowManager = manager;
    windowAlreadyUse = alreadyUse;
}

Brasswick::Engine::Label* UIKeyBindingItem::KeyLabel() const
{
    Brasswick::Engine::GameObject* object = GetGameObject()->FindChild(keyLabelPath);
    return object ? object->GetComponent<Brasswick::Engine::Label>() : nullptr;
}

Brasswick::Engine::GameObject* UIKeyBindingItem::Dialog() const { return GetGameObject()->FindChild(dialogPath); }

void UIKeyBindingItem::SetKeyLabel()
{
    if (auto* label = KeyLabel()) label->SetText(KeyCodeTable::Name(GameConfigKeyBinding::Get(gameAction)));
}

void UIKeyBindingItem::OpenDialog()
{
    if (auto* dialog = Dialog()) dialog->SetActive(true);
}

void UIKeyBindingItem::CloseDialog()
{
    if (auto* dialog = Dialog()) dialog->SetActive(false);
}

void UIKeyBindingItem::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    isListening = true;
    aKeyIsWaiting = true;
    OpenDialog();
}

void UIKeyBindingItem::StopListening()
{
    isListening = false;
    aKeyIsWaiting = false;
}

void UIKeyBindingItem::OnEnable()
{
    SetKeyLabel();
    CloseDialog();
    if (auto* notice = windowAlreadyUse.Get()) notice->SetActive(false);
}

// The listening test matters because aKeyIsWaiting is shared by all rows: a row that was not
// listening must not clear it for one that is.
void UIKeyBindingItem::OnDisable()
{
    CloseDialog();
    // Hidden mid-listen (the window closed, its page turned): the row stops listening, so no
    // later key press rebinds an action the player no longer sees.
    if (isListening) StopListening();
}

void UIKeyBindingItem::Update()
{
    if (!isListening) return;
    const KeyCode key = FirstKeyDown();
    // None also covers a refused key, so pressing Escape leaves the row listening as far as this
    // method goes.
    if (key == KeyCode::None) return;
    StopListening();
    // The row's own current key counts as used too, so pressing it again shows the notice.
    if (GameConfigKeyBinding::HasKeyCode(key)) {
        SetKeyLabel();
        CloseDialog();
        if (auto* notice = windowAlreadyUse.Get()) notice->SetActive(true);
        return;
    }
    // The binding is stored before the label is set, because SetKeyLabel reads it from the
    // configuration.
    GameConfigKeyBinding::SetKeyCode(gameAction, key, true);
    SetKeyLabel();
    CloseDialog();
}

void UIKeyBindingItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Component::LoadFields(fields);
    // The present action's name is the fallback, so an absent field matches in the loop and keeps
    // that action.
    const std::string name = fields.GetString("gameAction", GameConfigKeyBinding::ActionName(gameAction));
    bool found = false;
    // Relies on the actions being numbered from 0 up to Count without gaps.
    for (int i = 0; i < static_cast<int>(GameAction::Count); ++i) {
        if (name == GameConfigKeyBinding::ActionName(static_cast<GameAction>(i))) {
            gameAction = static_cast<GameAction>(i);
            found = true;
        }
    }
    if (!found) fields.Fail("gameAction", "\"" + name + "\" is no rebindable action");
    keyLabelPath = fields.GetString("keyLabel", "Key");
    dialogPath = fields.GetString("buttonDialog", "Dialog");
}

void UIKeyBindingItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    using Brasswick::Engine::ChildPath;
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "keyLabel", keyLabelPath, "label");
    ChildPath::CheckObject(fields, *GetGameObject(), "buttonDialog", dialogPath);
}

} // namespace Cindral::Dungeon::UI
