/*
 * Plays the battle transition and, when asked, the enemy overlay, then leaves two delayed
 * callbacks to switch them off. Start sets everything going, while Update only decides how long
 * the step holds its lane. The callbacks capture screen references and not the step, so they do
 * not depend on it still existing.
 */
#include "timelines/StepUIPostFXMatrix.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/ScreenMaterial.h"
#include "ui/battle/UIPostFXBattle.h"
#include "ui/battle/UIPostFXVexils.h"
#include "ui/mission/UIManager.h"

#include <functional>
#include <utility>

namespace Cindral::Dungeon::Timelines {

namespace {

using Brasswick::Engine::ObjectRef;

// The screen still alive and still the one the mission screen's registry holds.
template <class T>
T* StillRegistered(const ObjectRef<T>& held)
{
    T* screen = held.Get();
    // The registry may hold another screen by the time a delay ends; comparing the two keeps an
    // old callback from touching it.
    return screen && UI::UIManager::GetUI<T>() == screen ? screen : nullptr;
}

} // namespace

StepUIPostFXMatrix::StepUIPostFXMatrix(std::string material, float duration, bool reverse, bool instant, bool showVexil)
    : material(std::move(material)),
      startDuration(duration),
      duration(duration),
      reverse(reverse),
      instantTransition(instant),
      showVexil(showVexil)
{
}

void StepUIPostFXMatrix::Start()
{
    UI::UIPostFXBattle* transition = Found(UI::UIManager::GetUI<UI::UIPostFXBattle>(), "UIPostFXBattle");
    if (!transition) return;
    // Set before the overlay lookup, so Update counts down even when only the overlay is missing.
    played = true;
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(transition->GetGameObject(), reverse ? SFX_OUT : SFX_IN);
    if (showVexil) {
        if (UI::UIPostFXVexils* overlay = Found(UI::UIManager::GetUI<UI::UIPostFXVexils>(), "UIPostFXVexils")) {
            overlay->Show(startDuration);
            ObjectRef<UI::UIPostFXVexils> held(overlay);
            std::function<void()> hide = [held] {
                if (UI::UIPostFXVexils* live = StillRegistered(held)) live->Hide();
            };
            Brasswick::Utils::TimeManager::Delay(startDuration, std::move(hide));
        }
    }
    transition->SetEnabled(true);
    transition->Play(ScreenMaterial(material), startDuration, reverse);
    ObjectRef<UI::UIPostFXBattle> held(transition);
    std::function<void()> disable = [held] {
        if (UI::UIPostFXBattle* live = StillRegistered(held)) live->SetEnabled(false);
    };
    Brasswick::Utils::TimeManager::Delay(startDuration, std::move(disable));
}

bool StepUIPostFXMatrix::Update(float deltaTime)
{
    // Without a transition there is nothing to time, so the base class decides when the step ends.
    if (!played) return StepUIElement::Update(deltaTime);
    if (instantTransition) return true;
    duration -= deltaTime;
    // Strictly below zero: 0.5 with frames of 0.25 goes 0.25, 0, -0.25 and ends on the third
    // update.
    return duration < 0.0f;
}

} // namespace Cindral::Dungeon::Timelines
