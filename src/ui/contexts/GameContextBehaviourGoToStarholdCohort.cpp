/*
 * Gives the shared hub shortcut a function that picks the nav's team button, and passes the
 * controller mapping on unchanged.
 */
#include "ui/contexts/GameContextBehaviourGoToStarholdCohort.h"

#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

namespace {
Hub::UIStarholdNavButton* ScreenButton(Hub::UIStarholdNav& nav) { return nav.btnTeam.Get(); }
} // namespace

GameContextBehaviourGoToStarholdCohort::GameContextBehaviourGoToStarholdCohort(CONTROLLER_MAPPING mapping) : HubShortcutBehaviour(mapping, &ScreenButton) {}

} // namespace Cindral::Contexts
