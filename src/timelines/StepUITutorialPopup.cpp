#include "timelines/StepUITutorialPopup.h"

#include "blackbox/StandInCalls.h"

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
}

bool StepUITutorialPopup::WillOpen() const
{
    return !open && state && !state->isEnded && !messages.empty();
}

void StepUITutorialPopup::Start()
{
    if (!state || state->isEnded || messages.empty()) return;
    state->isEnded = true;
    open = true;
    Blackbox::StandInCalls::Note("StepUITutorialPopup " + messages.front());
}

bool StepUITutorialPopup::Update(float)
{
    return !open;
}

void StepUITutorialPopup::Close()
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
    if (auto dropped = std::exchange(onDropped, nullptr)) dropped();
}

} // namespace Cindral::Dungeon::Timelines
