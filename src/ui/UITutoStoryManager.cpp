#include "ui/UITutoStoryManager.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "ui/contexts/GameContextDungeonTutorial.h"

namespace Cindral::UI {

namespace {
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::GameSystems::Contexts::GameContextIndex;
} // namespace

void UITutoStoryManager::Open(POSITION position, const std::vector<std::string>& messages, std::function<void()> onEnd)
{
    if (auto* tutorial = Contexts::GameContextDungeonTutorial::Instance()) {
        GameContextSystem::AddLayer(tutorial, GameContextIndex::MAIN);
    } else {
        GameContextSystem::AddEmptyLayer(true);
    }
    displays.push_back(Display{position, messages, std::move(onEnd)});
    OnOpened.Invoke();
}

void UITutoStoryManager::EndDisplay()
{
    if (displays.empty()) return;
    Display ended = std::move(displays.back());
    displays.pop_back();
    auto* tutorial = Contexts::GameContextDungeonTutorial::Instance();
    GameContextSystem::RemoveLayer(tutorial, true);
    if (ended.onEnd) ended.onEnd();
}

} // namespace Cindral::UI
