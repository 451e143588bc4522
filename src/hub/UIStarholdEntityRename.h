#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Button;
class GameObject;
class InputField;
class Label;
}

namespace Cindral::Hub {

class ForgewrightData;

// The renaming widget of the commander information panel: a view group with the name and an edit
// button, and an edit group with a text box and validate / cancel buttons; one group shows at a
// time. A validated non-empty text becomes the commander's last name, its first name empty.
// Scene fields (child paths): "textName" (label), "inputField", "trContainerView",
// "trContainerEdit", "btnEdit", "btnEditValidate", "btnEditCancel" (buttons bound to the three
// handlers at start).
class UIStarholdEntityRename : public Brasswick::Engine::Component {
public:
    // The longest name, in characters: the box stops there.
    static constexpr int kNameLimit = 32;

    std::shared_ptr<ForgewrightData> forgewrightData;
    std::string textName;
    std::string inputField;
    std::string trContainerView;
    std::string trContainerEdit;
    std::string btnEdit;
    std::string btnEditValidate;
    std::string btnEditCancel;

    // Binds the commander: the box emptied, the view group shown.
    void SetData(std::shared_ptr<ForgewrightData> commander);
    // The edit group, the box filled with the shown name.
    void OnClickBtnEdit();
    // A non-empty text renames the commander; then back to the view group, the box emptied.
    void OnClickBtnEditValidate();
    // Back to the view group, the box emptied, the names kept.
    void OnClickBtnEditCancel();

    // The commander's name as shown: cleaned like typed text, without the blank the join leaves
    // in front of a name that has only a last name.
    static std::string ShownName(const ForgewrightData& commander);

    Brasswick::Engine::Label* TextName() const;
    Brasswick::Engine::InputField* Input() const;
    Brasswick::Engine::GameObject* ContainerView() const;
    Brasswick::Engine::GameObject* ContainerEdit() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowView();
    Brasswick::Engine::Button* ButtonAt(const std::string& path) const;
};

} // namespace Cindral::Hub
