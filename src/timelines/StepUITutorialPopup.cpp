/*
 * Passes a tutorial to the scene's popup, or calls the end callback itself when the popup cannot
 * open it.
 */
#include "timelines/StepUITutorialPopup.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUITutorialPopup::StepUITutorialPopup(POSITION position, std::vector<Message> messages, State tutorialState,
                                         std::function<void()> callbackEnd)
    : position(position), messages(std::move(messages)), tutorialState(std::move(tutorialState)),
      callbackEnd(std::move(callbackEnd))
{
}

void StepUITutorialPopup::Start()
{
    auto* popup = ::Cindral::UI::UITutoStoryManager::Find("StepUITutorialPopup");
    noPopup = popup == nullptr;
    // A popup that will not open never calls back: the caller learns it here.
    if (noPopup || (tutorialState && tutorialState->isEnded)) {
        // Calling an empty std::function throws, so a caller that gave no callback is skipped.
        if (callbackEnd) callbackEnd();
        return;
    }
    popup->TryOpen(position, messages, tutorialState, callbackEnd);
}

bool StepUITutorialPopup::Update(float)
{
    // A tutorial already ended leaves `noPopup` false and is done at the first call; only a
    // missing popup takes a second.
    return !noPopup || ++frames > 1;
}

} // namespace Cindral::Dungeon::Timelines
