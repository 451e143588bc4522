/*
 * Switches between showing a commander's name and editing it, and writes an accepted text into the
 * commander's record. Awake sets the length limit and the starting group, Start connects the
 * buttons, and SetData supplies the commander the handlers work on. Validating, cancelling and
 * binding all end in ShowView, which empties the box, so no typed text carries over into the next
 * edit. Without a commander the groups still switch, but nothing is renamed.
 */
#include "hub/UIStarholdEntityRename.h"

#include "hub/ForgewrightData.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

#include <string_view>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::InputField;
using Brasswick::Engine::Label;

std::string UIStarholdEntityRename::ShownName(const ForgewrightData& commander)
{
    // Each name is cleaned on its own, as the box would keep it: a saved file may hold anything.
    const std::string shown =
        InputField::Clean(commander.firstname, kNameLimit) + " " + InputField::Clean(commander.lastname, kNameLimit);
    // With no first name and the last name "Ash" the join is " Ash": first is 1, last is 3, and
    // three characters from index 1 give "Ash". Two empty names leave a single blank, so first is
    // npos and the result is empty.
    const std::size_t first = shown.find_first_not_of(' ');
    const std::size_t last = shown.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : shown.substr(first, last - first + 1);
}

Label* UIStarholdEntityRename::TextName() const { return ChildPath::Find<Label>(*GetGameObject(), textName); }
InputField* UIStarholdEntityRename::Input() const { return ChildPath::Find<InputField>(*GetGameObject(), inputField); }
GameObject* UIStarholdEntityRename::ContainerView() const { return ChildPath::FindObject(*GetGameObject(), trContainerView); }
GameObject* UIStarholdEntityRename::ContainerEdit() const { return ChildPath::FindObject(*GetGameObject(), trContainerEdit); }

Brasswick::Engine::Button* UIStarholdEntityRename::ButtonAt(const std::string& path) const
{
    return ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), path);
}

// Sets both groups explicitly, so the widget starts correctly whichever group the scene was saved
// with.
void UIStarholdEntityRename::ShowView()
{
    if (InputField* input = Input()) {
        input->DeactivateInputField();
        input->SetText("");
    }
    if (GameObject* view = ContainerView()) view->SetActive(true);
    if (GameObject* edit = ContainerEdit()) edit->SetActive(false);
}

void UIStarholdEntityRename::Awake()
{
    // Typed names go into the save and onto labels: the box keeps them to a sane length.
    if (InputField* input = Input()) input->SetCharacterLimit(kNameLimit);
    ShowView();
}

void UIStarholdEntityRename::Start()
{
    // Listeners are added once here and not in SetData, where each new commander would add another
    // set. They read forgewrightData when clicked, so they act on the commander bound at that
    // moment.
    if (auto* button = ButtonAt(btnEdit)) button->OnClick().AddListener([this] { OnClickBtnEdit(); });
    if (auto* button = ButtonAt(btnEditValidate)) button->OnClick().AddListener([this] { OnClickBtnEditValidate(); });
    if (auto* button = ButtonAt(btnEditCancel)) button->OnClick().AddListener([this] { OnClickBtnEditCancel(); });
    // Submitting from the box takes the same path as the validate button. The text passed in is
    // ignored because the handler reads and cleans the box itself.
    if (InputField* input = Input()) input->OnSubmitText().AddListener([this](const std::string&) { OnClickBtnEditValidate(); });
}

void UIStarholdEntityRename::SetData(std::shared_ptr<ForgewrightData> commander)
{
    forgewrightData = std::move(commander);
    // An edit still open for the previous commander is dropped unsaved, so its text cannot end up
    // on the new one.
    ShowView();
}

void UIStarholdEntityRename::OnClickBtnEdit()
{
    if (GameObject* view = ContainerView()) view->SetActive(false);
    if (GameObject* edit = ContainerEdit()) edit->SetActive(true);
    InputField* input = Input();
    if (!input) return;
    // ShowView left the box empty, so an unnamed commander, or none, starts with a blank box.
    if (forgewrightData && !forgewrightData->GetName().empty()) input->SetText(ShownName(*forgewrightData));
    input->ActivateInputField();
}

void UIStarholdEntityRename::OnClickBtnEditValidate()
{
    InputField* input = Input();
    // A missing box counts as empty text. Text that is empty once cleaned leaves the record alone,
    // so validating it has the same effect as cancelling.
    const std::string typed = input ? InputField::Clean(input->Text(), kNameLimit) : std::string();
    if (!typed.empty() && forgewrightData) {
        // The box held the whole name, so the whole text goes into the last name. If "Mira Ash" is
        // edited to "Mira Oak", keeping the first name would show "Mira Mira Oak".
        forgewrightData->firstname.clear();
        forgewrightData->lastname = typed;
        if (Label* label = TextName()) label->SetText(ShownName(*forgewrightData));
    }
    // Comes last because it empties the box; the text was copied beforehand.
    ShowView();
}

void UIStarholdEntityRename::OnClickBtnEditCancel() { ShowView(); }

void UIStarholdEntityRename::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (auto [name, value] : {std::pair<const char*, std::string*>{"textName", &textName},
                               {"inputField", &inputField},
                               {"trContainerView", &trContainerView},
                               {"trContainerEdit", &trContainerEdit},
                               {"btnEdit", &btnEdit},
                               {"btnEditValidate", &btnEditValidate},
                               {"btnEditCancel", &btnEditCancel}}) {
        *value = fields.GetString(name, *value);
    }
}

// Covers the same seven fields that LoadFields reads, each with the type its accessor looks for;
// keep the two lists in step.
void UIStarholdEntityRename::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "textName", textName, "Label");
    ChildPath::Check<InputField>(fields, owner, "inputField", inputField, "InputField");
    ChildPath::CheckObject(fields, owner, "trContainerView", trContainerView);
    ChildPath::CheckObject(fields, owner, "trContainerEdit", trContainerEdit);
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnEdit", btnEdit, "Button");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnEditValidate", btnEditValidate, "Button");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnEditCancel", btnEditCancel, "Button");
}

} // namespace Cindral::Hub
