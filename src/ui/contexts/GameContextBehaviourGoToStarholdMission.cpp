/*
 * Gives the shared hub shortcut a function that picks the nav's mission button, and passes the
 * controller mapping on unchanged.
 */
#include "ui/contexts/GameContextBehaviourGoToStarholdMission.h"

#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

namespace {
Hub::UIStarholdNavButton* ScreenButton(Hub::UIStarholdNav& nav) { return nav.btnMission.Get(); }
} // namespace

GameContextBehaviourGoToStarholdMission::GameContextBehaviourGoToStarholdMission(CONTROLLER_MAPPING mapping) : HubShortcutBehaviour(mapping, &ScreenButton) {}

} // namespace Cindral::Contexts
