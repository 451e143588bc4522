#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// The touch command buttons of the battle: cancel, validate and use the prepared skill. A
// registered mission screen, found through UIManager::GetUI. A hide waits one frame, so a
// show in the same frame keeps the button up without a gap. Clicks become events of the
// input bus; content binds each button's onClick to BtnCancel, BtnValidate or BtnUse.
// Scene fields: "btnCancel", "btnValidate", "btnUse" (paths of the three buttons below the
// widget's own object).
class UIBtnTouch : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundCancel = "event:/UI/M_UI_sfx_Bouton_standard";
    static constexpr const char* kSoundValidate = "event:/UI/M_UI_Hub_BOUTON_retour_au_menu_Team";

    UIBtnTouch();
    ~UIBtnTouch() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;

    void ShowBtnCancel();
    void HideBtnCancel();
    void ShowBtnValidate();
    void HideBtnValidate();
    void ShowBtnUse(Data::ISkill* skill, bool isPreparable);
    void HideBtnUse();

    // Whether the validate button itself is active.
    bool IsValidateShown() const;

    // Click handlers.
    void BtnCancel();
    void BtnValidate();
    void BtnUse();

    Data::ISkill* Skill() const { return skill; }
    bool IsPreparable() const { return isPreparable; }

private:
    struct Part {
        const char* field;
        std::string path;
    };
    // The button's object; null (warned, naming the field) when the path names none.
    Brasswick::Engine::GameObject* Resolve(const Part& part) const;
    void SetShown(const Part& part, bool shown) const;
    Brasswick::Engine::Routine DelayedHide(const Part* part);

    Part btnCancel{"btnCancel", {}};
    Part btnValidate{"btnValidate", {}};
    Part btnUse{"btnUse", {}};
    Data::ISkill* skill = nullptr;
    bool isPreparable = false;
    Brasswick::Engine::RoutineHandle crtCancel;
    Brasswick::Engine::RoutineHandle crtValidate;
};

} // namespace Cindral::Dungeon::UI
