/*
 * Starts the parts of the defeat screen independently, so that a missing one costs only itself and
 * the jingle plays in any case. While the base class times the step, each update drives the post
 * effect's deformation from the elapsed time.
 */
#include "timelines/StepUITurnDefeatShow.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIPostFX.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Libraries::UIDungeonLibrary;

// Called from this destructor because, once the base destructor runs, a virtual call no longer
// reaches this class's HidePanel.
StepUITurnDefeatShow::~StepUITurnDefeatShow() { Abandon(); }

void StepUITurnDefeatShow::Start()
{
    const UIDungeonLibrary* library = UIDungeonLibrary::Instance();
    if (!library) Error("no UIDungeonLibrary: the defeat plays without its post effect and camera");
    UI::UIPostFX* postFX = Found(UI::UIManager::GetUI<UI::UIPostFX>(), "UIPostFX");
    UI::UIBattleDefeat* panel = Found(UI::UIManager::GetUI<UI::UIBattleDefeat>(), "UIBattleDefeat");
    // PlayPostEffect uses the library and the UIPostFX without testing them, so both must be known
    // to exist here.
    if (library && postFX) PlayPostEffect();
    if (library) CreateCamera(library->prefabDefeatCamera, "prefabDefeatCamera");
    if (panel) panel->Show();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kJingle);
}

void StepUITurnDefeatShow::PlayPostEffect()
{
    const std::string& name = UIDungeonLibrary::Instance()->matPostFXDefeat;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // With no application or an empty name no load is tried, and the null result takes the error
    // path below.
    std::shared_ptr<Brasswick::Engine::Material> loaded = app && !name.empty() ? app->Render().Content().LoadMaterial(name) : nullptr;
    if (!loaded || loaded->IsFallback()) {
        Error(std::string("UIDungeonLibrary field 'matPostFXDefeat' ") +
              (name.empty() ? std::string("is not set") : "names no material ('" + name + "')") +
              "; the defeat plays without its post effect");
        return;
    }
    // A copy of its own: the deformation is written into it frame by frame.
    UI::UIManager::GetUI<UI::UIPostFX>()->Play(loaded->Copy(), kDuration);
}

bool StepUITurnDefeatShow::Update(float deltaTime)
{
    // The base runs first and its answer is returned on every path, so the effect never changes
    // how long the step lasts.
    const bool done = StepUIBattleResult::Update(deltaTime);
    if (IsMissing() || elapsedTime <= 1.0f) return done;
    UI::UIPostFX* postFX = UI::UIManager::GetUI<UI::UIPostFX>();
    // At 2 s this writes 0.5, at 2.5 s 0.75. The effect is looked up again each frame, and one
    // that has gone, or has no material, is skipped.
    if (postFX && postFX->Material()) postFX->Material()->SetFloat(kDeformation, (elapsedTime - 1.0f) * 0.5f);
    return done;
}

void StepUITurnDefeatShow::HidePanel()
{
    // Unlike in Start, a missing panel is simply passed over: there is nothing left to hide.
    if (auto* panel = UI::UIManager::GetUI<UI::UIBattleDefeat>()) panel->Hide();
}

} // namespace Cindral::Dungeon::Timelines
