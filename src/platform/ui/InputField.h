#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/ICancelHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {

class Label;

// A single-line text box. Selecting it (click, or submit on it) gives it keyboard focus;
// while focused it takes the frame's typed text and erase presses from the event system's
// input source, dropping control characters and stopping at the character limit (counted in
// characters, 0 for none). Submit ends the edit with submit and end-edit listeners; cancel
// or losing the selection ends it with end-edit only. The text shows through its label as
// plain text, so typed markup shows literally.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    static constexpr int kMaxLimit = 1024;

    // Text as the field keeps it: control characters and broken UTF-8 dropped, at most `limit`
    // characters (whole UTF-8 sequences). Line breaks stay when `keepLineBreaks` holds.
    static std::string Clean(std::string_view text, int limit, bool keepLineBreaks = false);

    InputField() : onEndEdit(this), onSubmit(this), onValueChanged(this) {}

    const std::string& Text() const { return text; }
    // Cleaned and cut to the limit like typed text.
    void SetText(std::string_view value);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    // A multi-line field keeps the line breaks it is given (scene field "multiLine").
    bool IsMultiLine() const { return multiLine; }
    void SetMultiLine(bool value) { multiLine = value; }
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    Label* TextComponent() const { return textComponent.Get(); }
    void SetTextComponent(Label* label);

    CallbackList<const std::string&>& OnEndEdit() { return onEndEdit; }
    CallbackList<const std::string&>& OnSubmitText() { return onSubmit; }
    CallbackList<const std::string&>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void Start() override;
    void Update() override;

private:
    // Appends what fits; true when the text changed.
    bool Append(std::string_view typed);
    void Show();
    void End(bool submitted);

    std::string text;
    int characterLimit = 0;
    bool multiLine = false;
    bool focused = false;
    ObjectRef<Label> textComponent;
    std::string textPath;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<const std::string&> onSubmit;
    CallbackList<const std::string&> onValueChanged;
};

} // namespace Brasswick::Engine
