/*
 * Looks up the caption and its fade through the inherited path slots 1 and 3, then leaves the
 * caption white at zero alpha.
 */
#include "scene/intro/IntroTimePassingFirstTime.h"

#include "platform/ui/Label.h"
#include "ui/UIFadeEffect.h"

namespace Cindral::Scene {

void IntroTimePassingFirstTime::OnInitialize()
{
    txtTimePassing = Part<Brasswick::Engine::Label>("txtTimePassing", paths[1]);
    fadeTimePassing = ScenePath::FindPart<Dungeon::UI::UIFadeEffect>(*GetGameObject(), paths[3]);
    SetColor(txtTimePassing, 1.0f, 1.0f, 1.0f, 0.0f);
}

} // namespace Cindral::Scene
