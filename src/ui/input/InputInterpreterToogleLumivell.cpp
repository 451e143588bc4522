/*
 * Merges three sources of press and release, two pairs of raw codes and the input bus, into one
 * pair of events through RelayDown and RelayUp.
 */
#include "ui/input/InputInterpreterToogleLumivell.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterToogleLumivell;
using RAW = Brasswick::Input::InputEnum::RAW;

Self::~InputInterpreterToogleLumivell()
{
    // The bus events are static and hold a pointer to this object, so a subscription left behind
    // would call a destroyed one.
    DisableDependencies();
}

void Self::SetupBindings()
{
    AddActionCallback(RAW::LUMIVELL_DOWN, [this] { RelayDown(); });
    AddActionCallback(RAW::LUMIVELL_UP, [this] { RelayUp(); });
    AddActionCallback(RAW::LEFT_SHOULDER_2, [this] { RelayDown(); });
    AddActionCallback(RAW::LEFT_SHOULDER_2_UP, [this] { RelayUp(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnDispatchLumivellClickDown.Listen({this, &Self::RelayDown});
    InputEvents::OnDispatchLumivellClickUp.Listen({this, &Self::RelayUp});
}

void Self::DisableDependencies()
{
    InputEvents::OnDispatchLumivellClickDown.Unlisten({this, &Self::RelayDown});
    InputEvents::OnDispatchLumivellClickUp.Unlisten({this, &Self::RelayUp});
}

} // namespace Cindral::Dungeon::UI
