/*
 * Shows one sector in a window, plays its opening and closing tweens, and turns the button or the
 * Escape key into the validate callback. LoadFields supplies the child paths that Setup and the
 * part getters use, so it has to run before them. The opening pushes a context layer that the
 * closing pops, and keeps the canvas group that the closing fades. Validating only runs the
 * callback; the window does not close itself here.
 */
#include "hub/UIWindowSector.h"

#include "entities/SectorConfig.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarholdFade.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/contexts/GameContextSector.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;

namespace {

// The entries stand in the order of the PATH enum, because the table and paths are matched by
// position. The last one names a plain object, so it asks for no component.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<Brasswick::Engine::Button>("validate", "Button"),
    ChildPath::Holding<Image>("imgSectorBanner", "Image"),
    ChildPath::Holding<Label>("txtSectorUnlockedTitle", "Label"),
    ChildPath::Holding<Label>("txtSectorDescription", "Label"),
    {"btnClose"},
};

} // namespace

UIWindowSector::UIWindowSector() = default;
UIWindowSector::~UIWindowSector() = default;

// The button is bound only when its path is already loaded; without a path the callback can still
// be reached through Escape.
void UIWindowSector::Setup(Callback validate)
{
    onValidate = std::move(validate);
    if (!paths[VALIDATE].empty()) Bind(Part<Brasswick::Engine::Button>(paths[VALIDATE]), [this] { BtnValidate(); });
}

// A null sector is stored, but the texts and banner shown before stay as they were. Each part that
// cannot be found is skipped.
void UIWindowSector::SetupSector(std::shared_ptr<Dungeon::Entities::SectorConfig> value)
{
    sector = std::move(value);
    if (!sector) return;
    if (Image* banner = Banner()) banner->SetSpriteByName(sector->sectorBanner);
    if (Label* title = Title()) {
        title->SetText(Brasswick::Engine::LocalizationManager::ToUpper(
            Boot::I2LocalizationManager::TranslateAndFormat(sector->sectorTitle)));
        title->SetColor(sector->sectorColor);
    }
    if (Label* description = Description()) {
        description->SetText(Boot::I2LocalizationManager::TranslateAndFormat(sector->sectorDescription));
    }
    // BeforeClose hides this button, so a window filled again has to show it again.
    if (GameObject* close = CloseButton()) close->SetActive(true);
}

void UIWindowSector::BtnValidate()
{
    if (onValidate) onValidate();
}

void UIWindowSector::Update()
{
    if (!isOpened) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app || !app->Input().GetKeyboard().GetKeyUp(Brasswick::Engine::KeyCode::Escape)) return;
    // The sound comes before the callback, since the callback may close the window.
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kCloseSound);
    BtnValidate();
}

void UIWindowSector::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextSector::Instance());

    CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<CanvasGroup>();
    canvasGroup = group;

    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kOpenSound);

    Transform& window = GetGameObject()->GetTransform();
    window.SetLocalScale(glm::vec3(0.0f));
    // Tweens left from an earlier close would otherwise pull the window back towards zero.
    Tweens::KillByTarget(&window);
    Tweens::Scale(window, 1.0f, kOpenScaleDuration);

    group->SetAlpha(0.0f);
    Tweens::KillByTarget(group);
    // The fade starts at 0.1 and lasts 0.2, so it ends at 0.3 together with the scale.
    FadeCanvasGroup(*group, 1.0f, kFadeDuration)->SetDelay(kOpenFadeDelay);
}

Brasswick::Engine::Routine UIWindowSector::BeforeClose()
{
    PopContextLayer();
    if (GameObject* close = CloseButton()) close->SetActive(false);

    Transform& window = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&window);
    // The group is known only after an opening and may be gone by now; the shrink runs either way.
    if (CanvasGroup* group = canvasGroup.Get()) {
        Tweens::KillByTarget(group);
        FadeCanvasGroup(*group, 0.0f, kFadeDuration)->SetEase(Brasswick::Engine::Ease::InSine);
    }
    Tweens::KillByTarget(&window);
    auto shrink = Tweens::Scale(window, 0.0f, kCloseScaleDuration);
    // Waiting for the shrink alone is enough: it takes 0.5, and the fade is over after 0.2.
    co_yield Brasswick::Engine::WaitForTween(shrink);
}

Image* UIWindowSector::Banner() const { return ChildPath::Find<Image>(*GetGameObject(), paths[BANNER]); }
Label* UIWindowSector::Title() const { return ChildPath::Find<Label>(*GetGameObject(), paths[TITLE]); }
Label* UIWindowSector::Description() const { return ChildPath::Find<Label>(*GetGameObject(), paths[DESCRIPTION]); }
GameObject* UIWindowSector::CloseButton() const { return ChildPath::FindObject(*GetGameObject(), paths[CLOSE]); }

void UIWindowSector::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    ChildPath::Load(fields, kFields, paths);
}

void UIWindowSector::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIWindow::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
