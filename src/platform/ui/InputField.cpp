/*
 * Edits a UTF-8 string from the frame's input and mirrors it in a label. Set, loaded and typed
 * text all pass through Append, which cleans it and cuts it to the room left. Focus starts with a
 * click or submit, and ends through End, which tells the listeners. Update changes the text only
 * while the field is focused and an event system is current.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RichText.h"
#include "platform/scene/ChildPath.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {

int CountCharacters(std::string_view text)
{
    int count = 0;
    // Counts each byte that is not a UTF-8 continuation byte, so a two-byte accented letter counts
    // as one.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

} // namespace

void InputField::SetCharacterLimit(int value) { characterLimit = std::clamp(value, 0, kMaxLimit); }

void InputField::SetText(std::string_view value)
{
    const std::string old = text;
    text.clear();
    Append(value);
    Show();
    // Listeners run after the label is refreshed, and only when the cleaned result differs from
    // the old text.
    if (text != old) onValueChanged.Invoke(text);
}

std::string InputField::Clean(std::string_view text, int limit, bool keepLineBreaks)
{
    std::string clean;
    int count = 0;
    std::size_t at = 0;
    while (at < text.size() && count < limit) {
        const std::size_t start = at;
        const char32_t c = RichText::NextCodepoint(text, at);
        if (c == '\n' && keepLineBreaks) {
            clean.push_back('\n');
            ++count;
            continue;
        }
        // Dropped characters don't use up the limit. With line breaks kept, "a\r\nb" loses only
        // its carriage return and counts as three.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD) continue;
        clean.append(text.substr(start, at - start));
        ++count;
    }
    return clean;
}

bool InputField::Append(std::string_view typed)
{
    // Without a limit the field still stops at kMaxLimit characters.
    const int limit = characterLimit > 0 ? characterLimit : kMaxLimit;
    // With a limit of 10 and 8 characters present, two more fit. If the limit was lowered below
    // the present length, the room is negative and nothing is added, but the existing text stays.
    const std::string clean = Clean(typed, limit - CountCharacters(text), multiLine);
    text += clean;
    return !clean.empty();
}

void InputField::Show()
{
    if (Label* label = textComponent.Get()) label->SetText(text);
}

void InputField::SetTextComponent(Label* label)
{
    textComponent = label;
    Show();
}

void InputField::ActivateInputField()
{
    if (!IsInteractable()) return;
    focused = true;
}

void InputField::DeactivateInputField()
{
    if (focused) End(false);
}

void InputField::End(bool submitted)
{
    // Cleared before the listeners run, so one that calls DeactivateInputField doesn't end the
    // edit twice.
    focused = false;
    if (submitted) onSubmit.Invoke(text);
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    // The first submit gives focus; the next one finishes the edit.
    if (focused) End(true);
    else ActivateInputField();
}

void InputField::OnCancel(BaseEventData&) { DeactivateInputField(); }

void InputField::OnDeselect(BaseEventData& eventData)
{
    Selectable::OnDeselect(eventData);
    // Does nothing if a submit or cancel has already ended the edit.
    DeactivateInputField();
}

void InputField::Update()
{
    Selectable::Update();
    EventSystem* events = EventSystem::Current();
    if (!focused || !events) return;
    IUIInputSource& input = events->Input();
    bool changed = false;
    // Erasing comes before typing: "abc" with one erase and a typed "d" in the same frame becomes
    // "abd", and the erased character frees room under the limit.
    for (int i = input.Backspaces(); i > 0 && !text.empty(); --i) {
        // Steps back over continuation bytes to the lead byte, so a whole character goes and no
        // broken sequence remains.
        std::size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.erase(cut);
        changed = true;
    }
    // Append stands first so that it still runs when an erase has already set changed.
    changed = Append(input.TypedText()) || changed;
    if (changed) {
        Show();
        onValueChanged.Invoke(text);
    }
}

void InputField::Start()
{
    Selectable::Start();
    // A label set beforehand wins over the path.
    if (!textComponent && !textPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(textPath)) textComponent = found->GetComponent<Label>();
    }
    // Also brings loaded text to the label, as LoadFields doesn't refresh it.
    Show();
}

void InputField::CheckFieldPaths(const FieldReader& fields) const
{
    Selectable::CheckFieldPaths(fields);
    ChildPath::Check<Label>(fields, *GetGameObject(), "textComponent", textPath, "Label");
}

void InputField::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    // The limit and the multi-line flag must be read before the text, because Append applies both.
    SetCharacterLimit(fields.GetInt("characterLimit", characterLimit));
    multiLine = fields.GetBool("multiLine", multiLine);
    textPath = fields.GetString("textComponent", textPath);
    if (fields.Has("text")) {
        text.clear();
        Append(fields.GetString("text", ""));
    }
    onEndEdit.Persistent().Load(fields, "onEndEdit");
    onSubmit.Persistent().Load(fields, "onSubmit");
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
