/*
 * Starts the victory camera, banner and jingle independently, so a missing library or banner does
 * not stop the rest. The timing comes from the base class, as this one has no Update of its own.
 */
#include "timelines/StepUITurnVictoryShow.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/sound/FmodExtensions.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Libraries::UIDungeonLibrary;

StepUITurnVictoryShow::StepUITurnVictoryShow(std::string title) : title(std::move(title)) {}

// Called here, while a virtual call still reaches this class's HidePanel; in the base destructor
// it no longer would.
StepUITurnVictoryShow::~StepUITurnVictoryShow() { Abandon(); }

void StepUITurnVictoryShow::Start()
{
    if (const UIDungeonLibrary* library = UIDungeonLibrary::Instance()) {
        CreateCamera(library->prefabVictoryCamera, "prefabVictoryCamera");
    } else {
        Error("no UIDungeonLibrary: the victory plays without its camera");
    }
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UIBattleVictory>(), "UIBattleVictory")) banner->Show(title);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kJingle);
}

void StepUITurnVictoryShow::HidePanel()
{
    // The banner is looked up again, not kept from Start, so one that has gone since is skipped.
    if (auto* banner = UI::UIManager::GetUI<UI::UIBattleVictory>()) banner->Hide();
}

} // namespace Cindral::Dungeon::Timelines
