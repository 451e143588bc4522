#include "ui/input/InputInterpreterUIStoryMessage.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIStoryMessage;

Self::~InputInterpreterUIStoryMessage()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnValidateStoryMessage.Listen({this, &Self::RelayValidate});
}

void Self::DisableDependencies()
{
    InputEvents::OnValidateStoryMessage.Unlisten({this, &Self::RelayValidate});
}

} // namespace Cindral::Dungeon::UI
