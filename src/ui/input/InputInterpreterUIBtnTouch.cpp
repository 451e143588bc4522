#include "ui/input/InputInterpreterUIBtnTouch.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIBtnTouch;

Self::~InputInterpreterUIBtnTouch()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnCancel.Listen({this, &Self::PressCancel});
    InputEvents::OnBtnValidate.Listen({this, &Self::PressValidate});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnCancel.Unlisten({this, &Self::PressCancel});
    InputEvents::OnBtnValidate.Unlisten({this, &Self::PressValidate});
}

} // namespace Cindral::Dungeon::UI
