/*
 * Fills, shows and fades out the dialog that closes a mission. Initialize reports missing parts
 * and deactivates the object; Show plays the entrance while ShowDialog writes the page, so a
 * caller needs both. Hide leaves the fade to a routine but removes the context layer without
 * waiting for it. Show and that routine share the static isDisplayed flag, which belongs to the
 * class and not to one dialog. Parts are looked up by path at each use, and the code carries on
 * without those it cannot find.
 */
#include "ui/mission/UIExploEventEnd.h"

#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/util/Color.h"
#include "ui/contexts/GameContextExplorationMissionEnd.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventActionTextEnd.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

constexpr const char* kSuccessSound = "event:/UI/UI_EXPLORATION/M_Jingle_panneau_MISSION_COMPLETE";
constexpr const char* kFailureSound = "event:/UI/UI_EXPLORATION/M_Jingle_apresFIGHT_Panneau_LOOSE";
constexpr Color kSuccessColor{0.537f, 0.682f, 0.69f, 1.0f};
constexpr Color kFailureColor{0.8f, 0.0f, 0.0f, 1.0f};
// Also the length of the plain wait in HideSequence when there is no blocker image, so hiding
// takes about as long either way.
constexpr float kBlockFadeOut = 1.0f;

} // namespace

void UIExploEventEnd::LoadFields(const FieldReader& fields)
{
    imgBG = fields.GetString("imgBG", imgBG);
    imgBGBorder = fields.GetString("imgBGBorder", imgBGBorder);
    imgBlockRaycast = fields.GetString("imgBlockRaycast", imgBlockRaycast);
    imgIllustration = fields.GetString("imgIllustration", imgIllustration);
    txtTitle = fields.GetString("txtTitle", txtTitle);
    txtDescription = fields.GetString("txtDescription", txtDescription);
    gamepadButtonToSelect = fields.GetString("gamepadButtonToSelect", gamepadButtonToSelect);
    action = fields.GetString("action", action);
}

void UIExploEventEnd::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgBG", imgBG, "image");
    ChildPath::CheckObject(fields, owner, "imgBGBorder", imgBGBorder);
    ChildPath::Check<Image>(fields, owner, "imgBlockRaycast", imgBlockRaycast, "image");
    ChildPath::Check<Image>(fields, owner, "imgIllustration", imgIllustration, "image");
    ChildPath::Check<Label>(fields, owner, "txtTitle", txtTitle, "label");
    ChildPath::Check<Label>(fields, owner, "txtDescription", txtDescription, "label");
    ChildPath::CheckObject(fields, owner, "gamepadButtonToSelect", gamepadButtonToSelect);
    ChildPath::Check<UIExploEventActionTextEnd>(fields, owner, "action", action, "UIExploEventActionTextEnd");
}

void UIExploEventEnd::Initialize()
{
    // Ties each scene field name to the member that holds its path. A new field has to be added
    // here as well as in LoadFields and CheckFieldPaths, or its absence goes unreported at start.
    const std::pair<std::string_view, const std::string*> parts[] = {
        {"imgBG", &imgBG},
        {"imgBGBorder", &imgBGBorder},
        {"imgBlockRaycast", &imgBlockRaycast},
        {"imgIllustration", &imgIllustration},
        {"txtTitle", &txtTitle},
        {"txtDescription", &txtDescription},
        {"gamepadButtonToSelect", &gamepadButtonToSelect},
        {"action", &action},
    };
    for (const auto& [field, path] : parts) UIExploEvent::WarnIfMissing("UIExploEventEnd", *this, field, *path);
    GetGameObject()->SetActive(false);
}

void UIExploEventEnd::Show()
{
    // A repeated Show does nothing while the flag is set. HideSequence clears the flag before its
    // first yield and not at its end, so a Show during the fade-out gets past this check.
    if (isDisplayed) return;
    isDisplayed = true;
    const GameObject& owner = *GetGameObject();
    UIExploEvent::PlayShowAnimation(*GetGameObject(), ChildPath::Find<Image>(owner, imgBlockRaycast),
                                    ChildPath::FindObject(owner, imgBGBorder), ChildPath::Find<Image>(owner, imgBG));
}

void UIExploEventEnd::ShowIllustration(const Hub::Mission* mission)
{
    Image* illustration = ChildPath::Find<Image>(*GetGameObject(), imgIllustration);
    if (!illustration) return;
    // No library, no mission and a tileset without a configuration all give a null sector, so the
    // single branch below covers the three cases.
    const Entities::CindralLibrary* library = Entities::CindralLibrary::Instance();
    const std::shared_ptr<Entities::SectorConfig> sector =
        library && mission ? library->GetSectorConfig(mission->tileset) : nullptr;
    if (!sector) {
        // Read unchecked, a tileset without a sector would leave the end dialog half built.
        Log::Warning("[UIExploEventEnd] '" + GetGameObject()->Name() + "': no sector configuration for " +
                     (mission ? "the tileset " + std::to_string(static_cast<int>(mission->tileset)) + " of mission '" +
                                    mission->name + "'"
                              : std::string("a missing mission")) +
                     ": the illustration is hidden");
        illustration->GetGameObject()->SetActive(false);
        return;
    }
    // An earlier page may have hidden the illustration, so it is switched back on here.
    illustration->GetGameObject()->SetActive(true);
    illustration->SetSpriteByName(sector->sectorIllustration);
}

void UIExploEventEnd::ShowDialog(const Hub::Mission* mission, const std::string& message, bool success)
{
    ShowIllustration(mission);
    const GameObject& owner = *GetGameObject();
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), success ? kSuccessSound : kFailureSound);
    if (Label* title = ChildPath::Find<Label>(owner, txtTitle)) {
        title->SetText(Boot::I2LocalizationManager::TranslateAndFormat(success ? "UI/Mission_Complete" : "UI/Mission_Failed"));
        title->SetColor(success ? kSuccessColor : kFailureColor);
    }
    if (Label* description = ChildPath::Find<Label>(owner, txtDescription)) {
        description->SetText(message);
        // Set both ways on each page: an empty message hides the label's object, and a later page
        // with text brings it back.
        description->GetGameObject()->SetActive(!message.empty());
    }
    // There is no choice to pass. The number has no effect on the caption either, since this
    // button's FillCaption ignores it.
    if (auto* button = ChildPath::Find<UIExploEventActionTextEnd>(owner, action)) button->Initialize(nullptr, 1);
    // Pairs with the RemoveLayer in Hide, so a page that was opened has to be closed through Hide
    // to give the layer back.
    if (GameContextSystem::Instance()) {
        GameContextSystem::AddLayer(Contexts::GameContextExplorationMissionEnd::Instance(), GameContextSystem::INDEX::MAIN);
    }
    if (GameObject* focus = ChildPath::FindObject(owner, gamepadButtonToSelect)) ControllerManager::SetSelectedObject(focus, 1);
}

void UIExploEventEnd::Hide()
{
    // Only the fade depends on the object being active. The layer removal stays outside this test,
    // so a dialog that is already inactive still gives up its layer.
    if (GetGameObject()->ActiveInHierarchy()) StartRoutine(HideSequence());
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(Contexts::GameContextExplorationMissionEnd::Instance(), true);
    }
}

Routine UIExploEventEnd::HideSequence()
{
    const GameObject& owner = *GetGameObject();
    // The button goes before the fade begins, so it cannot be clicked while the rest of the dialog
    // is still visible.
    if (GameObject* button = ChildPath::FindObject(owner, action)) button->SetActive(false);
    isDisplayed = false;
    co_yield nullptr;

    // Nothing here waits for the canvas groups; the blocker's fade, or the plain wait in its
    // place, sets how long the object stays active.
    UIExploEvent::HideCanvasGroups(*GetGameObject());
    if (Image* block = ChildPath::Find<Image>(owner, imgBlockRaycast)) {
        co_yield WaitForTween(UIExploEvent::FadeGraphic(*block, 0.0f, kBlockFadeOut));
    } else {
        co_yield WaitForSeconds(kBlockFadeOut);
    }
    co_yield nullptr;
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
