#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class Label;
}
namespace Cindral::Dungeon::UI {
class UICanticleCard;
}

namespace Cindral::Hub {

class Canticle;

// The window that announces a canticle the campaign has just earned, opened through the hub's
// window host once per canticle of a return: the canticle's card, the goal that earned it with
// the progress reached on the campaign statistics, and a confirm button. It pops in (headline,
// window scale, then fade) and holds its own context layer while open; its close fades and
// shrinks it away. The window of the last canticle also takes down the temporary layer the
// return pushed.
// Scene fields: those of UIWindow, "uiCanticleCard" (path of the card), "prayerParticles" (path
// of the object shown while open), "unlockText" and "canticleGoal" (paths of labels), "validate"
// (path of the confirm button); all below the window.
class UIWindowCanticleUnlock : public Dungeon::UI::UIWindow {
public:
    static constexpr const char* kOpenSound = "event:/UI/M_UI_Validation_Choix_Cantiques_Avant_Fight";
    static constexpr const char* kCloseSound = "event:/UI/UI_HUB/M_UI_Bouton_CLOSE_apres_Mission";
    static constexpr const char* kProgressionTerm = "Canticle/CanticleProgression";

    static constexpr float kHeadlineScaleDuration = 0.4f;
    static constexpr float kHeadlineColorDuration = 0.1f;
    static constexpr float kOpenScaleDelay = 0.2f;
    static constexpr float kOpenScaleDuration = 0.3f;
    static constexpr float kOpenFadeDelay = 0.3f;
    static constexpr float kOpenFadeDuration = 0.2f;
    static constexpr float kCloseDelay = 0.2f;
    static constexpr float kCloseFadeDuration = 0.2f;
    static constexpr float kCloseScaleDuration = 0.5f;

    // Set by the return on the window of its last canticle; the window never clears it.
    bool isLast = false;

    UIWindowCanticleUnlock();
    ~UIWindowCanticleUnlock() override;

    void Setup(Callback onValidate);
    // Fills the card with the canticle (the goal line follows at the opening).
    void Populate(std::shared_ptr<Canticle> canticle);
    // The confirm button: runs the validate callback (the host closes the window with it, and
    // the close runs onClose).
    void BtnValidate();

    const Callback& OnValidate() const { return onValidate; }
    // The canticle the window was last filled with.
    const std::shared_ptr<Canticle>& GetCanticle() const { return canticle; }
    // The goal line for that canticle: its requirement and the progress of the current hub
    // save's statistics; empty for a canticle without a goal.
    static std::string GoalText(const Canticle* canticle);

    Dungeon::UI::UICanticleCard* Card() const;
    Brasswick::Engine::GameObject* PrayerParticles() const;
    Brasswick::Engine::Label* UnlockText() const;
    Brasswick::Engine::Label* CanticleGoal() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback onValidate;
    std::shared_ptr<Canticle> canticle;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> canvasGroup;

    enum PATH { CARD, PARTICLES, UNLOCK_TEXT, GOAL, VALIDATE, PATH_COUNT };
    std::string paths[PATH_COUNT];
};

} // namespace Cindral::Hub
