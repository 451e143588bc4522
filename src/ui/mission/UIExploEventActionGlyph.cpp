/*
 * Runs a glyph choice from its entry fade to its delayed event. Initialize stores the choice,
 * colours the picture through Reveal and opens clicks when the fade ends. Pressed then takes the
 * lock shared by all choices, plays the sounds and starts RaiseLater, which lights the effect,
 * waits and dispatches the choice. Initialize can run again on the same button, so it first undoes
 * what the previous page left: the pending routine, the subscription, the lock and the effect.
 */
#include "ui/mission/UIExploEventActionGlyph.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/render/Material.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/Glyph.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIExploEvent.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

namespace {

// Null when there is no info, no choice in it or no glyph in the choice, so callers test one
// pointer. The choice keeps ownership.
const Exploration::Glyph* GlyphOf(const Exploration::DungeonEventDialogActionInfo* info)
{
    return info && info->eventDialogChoice ? info->eventDialogChoice->glyph.get() : nullptr;
}

// How often the campaign found the glyph; 0 without a campaign.
int FoundCount(const Exploration::Glyph* glyph)
{
    Saves::SaveState* save = Saves::SaveManager::Get();
    if (!save || !save->dataStarhold || !save->dataStarhold->story) return 0;
    return save->dataStarhold->story->GetGlyphCount(glyph);
}

} // namespace

Image* UIExploEventActionGlyph::GlyphImage() const
{
    if (glyphImage.empty()) return GetGameObject()->GetComponent<Image>();
    return ChildPath::Find<Image>(*GetGameObject(), glyphImage);
}

Brasswick::Engine::GameObject* UIExploEventActionGlyph::Vfx() const
{
    return ChildPath::FindObject(*GetGameObject(), vfx);
}

void UIExploEventActionGlyph::Initialize(std::shared_ptr<Info> choice, int number)
{
    // Closed before anything else changes, so a press during the setup or the fade is refused by
    // Pressed.
    clickActive = false;
    // A press of the previous page raises nothing for this one.
    StopAllRoutines();
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
    // Again for every page: never twice.
    OnPressed.Remove({this, &UIExploEventActionGlyph::Pressed});
    OnPressed.Add({this, &UIExploEventActionGlyph::Pressed});
    // The lock is static: this frees every choice, not just this one.
    didClick = false;
    if (Brasswick::Engine::GameObject* effect = Vfx()) effect->SetActive(false);
    Image* image = GlyphImage();
    if (!image) {
        UIExploEvent::WarnIfMissing("UIExploEventActionGlyph", *this, "glyphImage", {});
        // Without an image there is no fade whose end could open the clicks, so they open now.
        clickActive = true;
        return;
    }
    // Without a glyph or an illustration name the image keeps the sprite it has.
    if (const Exploration::Glyph* glyph = GlyphOf(dungeonEventDialogActionInfo.get()); glyph && !glyph->illustration.empty()) {
        image->SetSpriteByName(glyph->illustration);
    }
    // Its own material: the reveal colours of one glyph never reach another.
    image->SetMaterial(image->GetMaterial().Copy());
    Reveal(*image);
    // Must follow Reveal, which sets a colour with alpha 1; the other way round the picture would
    // start fully visible and the fade would not show.
    image->SetAlpha(0.0f);
    // The callback runs half a second later, when this button may be gone; the reference then
    // gives null.
    const Brasswick::Engine::ObjectRef<UIExploEventActionGlyph> self = this;
    UIExploEvent::FadeGraphic(*image, 1.0f, kFadeIn)->OnComplete([self] {
        if (UIExploEventActionGlyph* alive = self.Get()) alive->clickActive = true;
    });
}

void UIExploEventActionGlyph::Reveal(Image& image)
{
    const Exploration::Glyph* glyph = GlyphOf(dungeonEventDialogActionInfo.get());
    // The threshold is inclusive: if it were 3, counts 0 to 2 would stay grey and the third find
    // would show reward or trap.
    const bool revealed = FoundCount(glyph) >= Boot::GameplayConfig::GetNbGlyphClickToReveal();
    const bool reward = glyph && glyph->isReward;
    const Brasswick::Engine::Color color = !revealed ? kHiddenColor : reward ? kRewardColor : kTrapColor;
    // A trap uses one colour for both material entries; the hidden and reward states have a
    // separate effect colour.
    const Brasswick::Engine::Color effect = !revealed ? kHiddenEffect : reward ? kRewardEffect : kTrapColor;
    Brasswick::Engine::Material& material = image.GetMaterial();
    material.SetColor("_Color", color);
    material.SetColor("_EffectColor", effect);
    // The UI painter is unlit: the stand-in picture carries the material's colour itself.
    image.SetColor(color);
}

void UIExploEventActionGlyph::Pressed()
{
    if (didClick || !clickActive) return;
    // Tested before the lock is taken, so pressing an inactive choice leaves the others available.
    if (dungeonEventDialogActionInfo && !dungeonEventDialogActionInfo->isActive) return;
    // Taken before the delay starts: a second press on any choice during the 0.75 s is refused. It
    // stays set until an Initialize clears it.
    didClick = true;
    PlayClickSound();
    StartRoutine(RaiseLater());
}

Brasswick::Engine::Routine UIExploEventActionGlyph::RaiseLater()
{
    // The routine lives on this choice: a destroyed choice raises nothing.
    if (Brasswick::Engine::GameObject* effect = Vfx()) effect->SetActive(true);
    const Brasswick::Engine::WaitForSeconds wait(kEventDelay);
    co_yield wait;
    // The member is read after the wait, not before. Initialize stops the routine before swapping
    // the choice, so a new page's choice is not raised by an old press.
    if (dungeonEventDialogActionInfo) InputEvents::OnDialogEventActionTriggered.Dispatch(dungeonEventDialogActionInfo.get());
}

void UIExploEventActionGlyph::PlayClickSound()
{
    UIExploEventAction::PlayClickSound();
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kValidationSound);
}

void UIExploEventActionGlyph::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIExploEventAction::LoadFields(fields);
    glyphImage = fields.GetString("glyphImage", glyphImage);
    vfx = fields.GetString("vfx", vfx);
}

void UIExploEventActionGlyph::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIExploEventAction::CheckFieldPaths(fields);
    ChildPath::Check<Image>(fields, *GetGameObject(), "glyphImage", glyphImage, "Image");
    ChildPath::CheckObject(fields, *GetGameObject(), "vfx", vfx);
}

} // namespace Cindral::Dungeon::UI
