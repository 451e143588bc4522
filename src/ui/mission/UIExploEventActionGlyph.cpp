#include "ui/mission/UIExploEventActionGlyph.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionGlyph::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
}

void UIExploEventActionGlyph::PlayClickSound()
{
    UIExploEventAction::PlayClickSound();
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kValidationSound);
}

} // namespace Cindral::Dungeon::UI
