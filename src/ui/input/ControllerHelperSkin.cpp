/*
 * Draws the controller legend's title and slot lines, and keeps each slot's action so that a
 * device change can draw it again. Load takes the label paths from content, Resolve turns them
 * into labels, then Setup hides the lines and joins the device event before SetAction fills them.
 * Slots count from 1, ids and array indices from 0. A label that was not found stays null and is
 * passed over when drawing.
 */
#include "ui/input/ControllerHelperSkin.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/ChildPath.h"

#include <exception>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

void Show(Label* label, bool shown)
{
    if (label) label->GetGameObject()->SetActive(shown);
}

std::string SlotField(int slot) { return "txtAction" + std::to_string(slot); }

} // namespace

ControllerHelperSkin::ControllerHelperSkin()
{
    // Gives every id an entry with an empty text, so a redraw before the first SetAction just
    // hides the lines.
    for (int id = 0; id < kSlots; ++id) {
        const auto key = static_cast<ACTION_ID>(id);
        actions.emplace(key, Action(key, {}, Action::GLOBAL_ACTION::NONE));
    }
}

// The subscribed handler is bound to this object, so it has to leave the static event before the
// object is gone.
ControllerHelperSkin::~ControllerHelperSkin() { OnDestroy(); }

void ControllerHelperSkin::Setup()
{
    HideLines();
    ControllerManager::RemoveControllerTypeChangeEvent(Handler());
    ControllerManager::AddControllerTypeChangeEvent(Handler());
    subscribed = true;
}

void ControllerHelperSkin::Close() { HideLines(); }

void ControllerHelperSkin::HideLines()
{
    Show(txtTitle.Get(), false);
    for (const auto& line : txtActions) Show(line.Get(), false);
}

void ControllerHelperSkin::SetTitle(const std::string& text)
{
    Label* title = txtTitle.Get();
    if (!title) return;
    if (text.empty()) {
        Show(title, false);
        return;
    }
    Show(title, true);
    title->SetRichText(text);
}

void ControllerHelperSkin::SetAction(Label* label, const Action& action)
{
    if (!label) return;
    // At the next redraw the id picks the line, not the label passed here: an action for slot 3
    // needs ACTION_3, or it turns up in another line.
    actions[action.actionId] = action;
    Render(label, action);
}

ControllerHelperSkin::Action ControllerHelperSkin::GetAction(int slot) const
{
    // Slot 3 looks up id 2, which is ACTION_3. An id without an entry gives a default action:
    // ACTION_1 with no text.
    const auto found = actions.find(static_cast<ACTION_ID>(slot - 1));
    return found != actions.end() ? found->second : Action();
}

Label* ControllerHelperSkin::Line(int slot) const
{
    return slot >= 1 && slot <= kSlots ? txtActions[static_cast<std::size_t>(slot - 1)].Get() : nullptr;
}

void ControllerHelperSkin::OnControllerTypeChange(ControllerManager::CONTROLLER_TYPE)
{
    for (const auto& [id, action] : actions) {
        const int index = static_cast<int>(id);
        // SetAction stores whatever id it is given, so one outside 0 to 7 is passed over here
        // instead of indexing past the array.
        if (index < 0 || index >= kSlots) continue;
        Render(txtActions[static_cast<std::size_t>(index)].Get(), action);
    }
}

void ControllerHelperSkin::OnDestroy()
{
    if (!subscribed) return;
    // Cleared so that the destructor does nothing more when OnDestroy has already been called.
    subscribed = false;
    ControllerManager::RemoveControllerTypeChangeEvent(Handler());
}

void ControllerHelperSkin::Render(Label* label, const Action& action)
{
    if (!label) return;
    const std::string glyph = Boot::I2LocalizationConfig::GetGlobalActionTranslation(action.globalAction);
    if (action.text.empty()) {
        Show(label, false);
        return;
    }
    // A copy: the stored text keeps its tags, filled afresh each time (glyphs follow the pad).
    std::string text = action.text;
    try {
        LocalizationManager::ApplyLocalizationParams(text);
    } catch (const std::exception&) {
        // The parameters are filled in place, so after a failure the text is put back from the
        // action: the line then shows its raw tags, not a half-filled text.
        text = action.text;
    }
    Show(label, true);
    label->SetRichText(glyph.empty() ? text : glyph + " " + text);
}

void ControllerHelperSkin::Load(const FieldReader& fields)
{
    containerPath = fields.GetString("container", containerPath);
    titlePath = fields.GetString("txtTitle", titlePath);
    for (int slot = 1; slot <= kSlots; ++slot) {
        std::string& path = actionPaths[static_cast<std::size_t>(slot - 1)];
        path = fields.GetString(SlotField(slot), path);
    }
}

void ControllerHelperSkin::Check(const FieldReader& fields, const GameObject& owner) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, owner, "container", containerPath);
    Brasswick::Engine::ChildPath::Check<Label>(fields, owner, "txtTitle", titlePath, "label");
    for (int slot = 1; slot <= kSlots; ++slot) {
        Brasswick::Engine::ChildPath::Check<Label>(fields, owner, SlotField(slot), actionPaths[static_cast<std::size_t>(slot - 1)], "label");
    }
}

std::string ControllerHelperSkin::Resolve(const GameObject& owner)
{
    // Collects the field names of all parts not found, such as "container, txtAction3", so one
    // call reports them together.
    std::string missing;
    auto note = [&missing](const std::string& what) { missing += missing.empty() ? what : ", " + what; };
    container = containerPath.empty() ? static_cast<GameObject*>(nullptr) : owner.FindChild(containerPath);
    if (!container) note("container");
    txtTitle = Brasswick::Engine::ChildPath::Find<Label>(owner, titlePath);
    if (!txtTitle) note("txtTitle");
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& line = txtActions[static_cast<std::size_t>(slot - 1)];
        line = Brasswick::Engine::ChildPath::Find<Label>(owner, actionPaths[static_cast<std::size_t>(slot - 1)]);
        if (!line) note(SlotField(slot));
    }
    return missing;
}

} // namespace Cindral::Dungeon::UI
