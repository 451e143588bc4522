#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Dungeon::UI {

// The banner that names a battle objective as it starts: shown with the objective's name, it
// plays the title sound and goes by itself once the duration and its 0.25 s fade are over. A
// registered mission screen, found through UIManager::GetUI.
// Content fields: "containerGameObject" (child path of the banner's rect; unset: its own object)
// and "textObjectiveName" (child path of the name's label).
class UIObjectiveStart : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundTitle = "event:/UI/UI_EXPLORATION/M_EXPLO_Titre_de_la_Mission";
    static constexpr float kFadeSeconds = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    void Hide() override;
    void Display(const std::string& name, float duration);

    bool IsShown() const;
    const std::string& Name() const { return name; }
    float Duration() const { return duration; }

private:
    Brasswick::Engine::GameObject* Container() const;

    std::string containerGameObject;
    std::string textObjectiveName;
    std::string name;
    float duration = 0.0f;
    int displays = 0;
};

} // namespace Cindral::Dungeon::UI
