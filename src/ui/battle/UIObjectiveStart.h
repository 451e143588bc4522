#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// The banner that names a battle objective as it starts: it rises, its background and lines
// come in, its name fades in, and after the duration the whole banner fades out in 0.25 s; it
// stays active, unseen, until Hide. A registered mission screen, found through UIManager::GetUI.
// Content fields (child paths; a path naming nothing fails the load, an unset part is skipped):
// "containerGameObject" (the banner's rect; unset: its own object), "canvasGroup" (the object
// whose CanvasGroup fades the banner), "imgBG", "imgLineTop", "imgLineBottom" (images) and
// "textObjectiveName" (the name's label).
class UIObjectiveStart : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundTitle = "event:/UI/UI_EXPLORATION/M_EXPLO_Titre_de_la_Mission";
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kRiseY = 300.0f;
    static constexpr float kBackgroundAlpha = 0.5f;
    static constexpr float kInDelay = 0.5f;
    static constexpr float kLineSeconds = 1.0f;
    static constexpr float kNameSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    void Hide() override;
    void Display(const std::string& name, float duration);

    bool IsShown() const;
    const std::string& Name() const { return name; }
    float Duration() const { return duration; }

    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::CanvasGroup* Group() const;
    Brasswick::Engine::Image* Background() const;
    Brasswick::Engine::Image* LineTop() const;
    Brasswick::Engine::Image* LineBottom() const;
    Brasswick::Engine::Label* NameLabel() const;

private:
    std::string containerGameObject;
    std::string canvasGroup;
    std::string imgBG;
    std::string imgLineTop;
    std::string imgLineBottom;
    std::string textObjectiveName;
    std::string name;
    float duration = 0.0f;
};

} // namespace Cindral::Dungeon::UI
