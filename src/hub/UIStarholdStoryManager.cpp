/*
 * Runs a dialogue on a story manager found among the children and wraps it in hiding and showing
 * the hub interface. StartStory hides the interface and hands over the messages; EndStory is the
 * single way out, reached from the dialogue's end callback or directly when no manager exists.
 */
#include "hub/UIStarholdStoryManager.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <utility>

namespace Cindral::Hub {

void UIStarholdStoryManager::Awake()
{
    // A manager assigned beforehand is kept.
    if (!storyManager) storyManager = GetGameObject()->GetComponentInChildren<Dungeon::UI::StoryManager>(true);
}

std::vector<UIStarholdStoryManager::StoryMessage> UIStarholdStoryManager::Messages(
    const std::vector<std::string>& terms, const std::shared_ptr<Cindral::UI::Character>& speaker)
{
    std::vector<StoryMessage> messages;
    messages.reserve(terms.size());
    for (const std::string& term : terms) messages.push_back(StoryMessage{.character = speaker, .text = term});
    return messages;
}

void UIStarholdStoryManager::EndStory(bool showUiAtEnd, const std::function<void()>& onEnd)
{
    if (showUiAtEnd) {
        UIStarhold::ShowSectorsUI();
        UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<UIStarholdWindowMission>(), true);
    }
    // Runs last, so the callback finds the interface already restored and may start another story.
    if (onEnd) onEnd();
}

void UIStarholdStoryManager::StartStory(std::vector<StoryMessage> messages, std::function<void()> onEnd, bool hideUi,
                                        bool showUiAtEnd)
{
    // Looks again in case StartStory is called before Awake has run.
    if (!storyManager) Awake();
    if (hideUi) UIStarhold::HideSectorsUI();
    if (!storyManager) {
        Brasswick::Engine::Log::Error("[UIStarholdStoryManager] '" + GetGameObject()->Name() +
                                      "': no StoryManager among its children; the dialogue is skipped");
        // Callers waiting on `onEnd` still continue.
        EndStory(showUiAtEnd, onEnd);
        return;
    }
    // Captures by value because the callback can outlive this call; EndStory is static, so `this`
    // is not needed.
    storyManager->StartStory(std::move(messages), [showUiAtEnd, onEnd = std::move(onEnd)] { EndStory(showUiAtEnd, onEnd); });
}

bool UIStarholdStoryManager::InProgress() const
{
    return storyManager && storyManager->InProgress();
}

void UIStarholdStoryManager::Update()
{
    if (storyManager) storyManager->SkipByKey();
}

} // namespace Cindral::Hub
