#include "timelines/StepUITutorialPopup.h"

#include "ui/UITutoStoryManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUITutorialPopup::StepUITutorialPopup(POSITION position, std::vector<std::string> messages, State state,
                                         std::function<void()> onEnd)
    : position(position), messages(std::move(messages)), state(std::move(state)), onEnd(std::move(onEnd))
{
}

StepUITutorialPopup::~StepUITutorialPopup()
{
    Drop();
    *self = nullptr;
}

bool StepUITutorialPopup::WillOpen() const
{
    return !open && state && !state->isEnded && !messages.empty();
}

void StepUITutorialPopup::Start()
{
    if (!WillOpen()) return;
    open = true;
    // The manager marks the state ended and calls back when the player closes the popup.
    const std::weak_ptr<StepUITutorialPopup*> me = self;
    ::Cindral::UI::UITutoStoryManager::TryOpen(position, messages, state, [me] {
        if (const auto step = me.lock(); step && *step) (*step)->Finish();
    });
}

bool StepUITutorialPopup::Update(float)
{
    return !open;
}

void StepUITutorialPopup::Close()
{
    if (!open) return;
    // The popup on screen is this one (a popup holds the input until it closes).
    if (::Cindral::UI::UITutoStoryManager::IsShowing()) ::Cindral::UI::UITutoStoryManager::EndDisplay();
    Finish();
}

void StepUITutorialPopup::Finish()
{
    if (!open) return;
    open = false;
    if (onEnd) onEnd();
}

StepUITutorialPopup& StepUITutorialPopup::SetDropped(std::function<void()> callback)
{
    onDropped = std::move(callback);
    return *this;
}

void StepUITutorialPopup::Destroy()
{
    Drop();
}

void StepUITutorialPopup::Drop()
{
    if (!open) return;
    open = false;
    // The popup goes without calling back.
    const auto link = self;
    *self = nullptr;
    if (::Cindral::UI::UITutoStoryManager::IsShowing()) ::Cindral::UI::UITutoStoryManager::EndDisplay();
    *link = this;
    if (auto dropped = std::exchange(onDropped, nullptr)) dropped();
}

} // namespace Cindral::Dungeon::Timelines
