/*
 * Shows one artbook page at a time and lets a pad zoom and pan it. Which page is current is static
 * state in AssetBundleArtbookHelper: opening, turning and closing change it there first, and
 * ShowPage then puts the result on the image. Zoom and pan are kept only on the image's transform,
 * so Update reads them back, changes them and writes them again each frame. The pan limits are
 * computed from the zoom, so the zoom has to be settled before a position is clamped.
 */
#include "ui/UIWindowArtbook.h"

#include "config/AssetBundleArtbookHelper.h"
#include "platform/core/Time.h"
#include "platform/input/InputMapping.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using Boot::AssetBundleArtbookHelper;
using Contexts::GameContextMainMenuArtbook;

void UIWindowArtbook::Setup(Callback close)
{
    onClose = std::move(close);
    Bind(Part<Brasswick::Engine::Button>(previousPath), [this] { Prev(); });
    Bind(Part<Brasswick::Engine::Button>(nextPath), [this] { Next(); });
    // onClose is looked up at the click, not captured here, so a later Setup also changes what
    // this button runs.
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowArtbook::Prev()
{
    if (AssetBundleArtbookHelper::currentId <= 1) return;
    // The zoom goes first because RefreshPosition derives its bounds from the scale: at 1 they are
    // zero and the clamp lands on the centre. In the other order a panned page would keep its
    // offset through the turn.
    ResetZoom();
    RefreshPosition();
    AssetBundleArtbookHelper::Prev();
    ShowPage();
}

void UIWindowArtbook::Next()
{
    // The guard returns before the resets, so a press on the last page keeps the current zoom and
    // pan.
    if (AssetBundleArtbookHelper::currentId >= AssetBundleArtbookHelper::NB_PAGE) return;
    ResetZoom();
    RefreshPosition();
    AssetBundleArtbookHelper::Next();
    ShowPage();
}

void UIWindowArtbook::BeforeOpen()
{
    ResetPosition();
    ResetZoom();
    // The helper has to be open before ShowPage, which only copies whatever currentPage holds at
    // that moment.
    AssetBundleArtbookHelper::Open();
    // The layer is the window's own: the contexts beneath come back untouched when it closes.
    PushContextLayer(GameContextMainMenuArtbook::Instance());
    open = true;
    ShowPage();
}

Brasswick::Engine::Routine UIWindowArtbook::BeforeClose()
{
    // Stops Update from turning, zooming or panning while the window closes. The sprite stays up
    // until AfterClose.
    open = false;
    PopContextLayer();
    co_return;
}

void UIWindowArtbook::AfterClose()
{
    // Close comes first so that ShowPage sees the emptied currentPage and takes the sprite off the
    // image.
    AssetBundleArtbookHelper::Close();
    ShowPage();
}

// Null when no path is set; callers treat that as nothing to draw or move.
Brasswick::Engine::Image* UIWindowArtbook::PageImage() const
{
    return pagePath.empty() ? nullptr : Part<Brasswick::Engine::Image>(pagePath);
}

void UIWindowArtbook::ResetPosition()
{
    if (auto* image = PageImage()) {
        if (auto* rect = image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
}

void UIWindowArtbook::ResetZoom()
{
    if (auto* image = PageImage()) image->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

namespace {

// Half of what the scaled page has beyond its size at 1, per axis. At scale 2 that is (2568 -
// 1284) / 2 = 642 across and 453.5 down; at scale 1 both are 0.
glm::vec2 Bounds(float scale)
{
    return {(scale * UIWindowArtbook::kPageWidth - UIWindowArtbook::kPageWidth) / 2.0f,
            (scale * UIWindowArtbook::kPageHeight - UIWindowArtbook::kPageHeight) / 2.0f};
}

// std::clamp requires low <= high, so bounds must not be negative, which holds as long as the
// scale they come from is at least 1.
glm::vec2 Clamped(glm::vec2 position, glm::vec2 bounds)
{
    return {std::clamp(position.x, -bounds.x, bounds.x), std::clamp(position.y, -bounds.y, bounds.y)};
}

} // namespace

void UIWindowArtbook::RefreshPosition()
{
    auto* image = PageImage();
    if (!image) return;
    auto* rect = image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition(Clamped(rect->AnchoredPosition(), Bounds(image->GetTransform()->LocalScale().x)));
}

void UIWindowArtbook::Update()
{
    const Brasswick::Engine::InputMapping* player = ControllerManager::Player();
    if (!open || !player) return;
    using Mapping = ControllerManager::CONTROLLER_MAPPING;
    // A page turn ends the frame's input, so the sticks do not move the new page in the same
    // frame. When both shoulders go down together, the left one wins.
    if (player->GetButtonDown(ControllerManager::GetActionId(Mapping::LEFT_SHOULDER_1))) {
        Prev();
        return;
    }
    if (player->GetButtonDown(ControllerManager::GetActionId(Mapping::RIGHT_SHOULDER_1))) {
        Next();
        return;
    }
    auto* image = PageImage();
    auto* rect = image ? image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float h = player->GetAxis(ControllerManager::GetActionId(Mapping::LEFT_STICK_HORIZONTAL));
    const float v = player->GetAxis(ControllerManager::GetActionId(Mapping::LEFT_STICK_VERTICAL));
    const float z = player->GetAxis(ControllerManager::GetActionId(Mapping::RIGHT_STICK_VERTICAL));
    const float dt = Brasswick::Engine::Time::DeltaTime();
    // The scale is written with the same value on its three axes, so x speaks for all of them.
    float scale = image->GetTransform()->LocalScale().x;
    if (std::abs(z) >= kDeadZone) {
        // A full deflection changes the scale by 2 per second, so going from 1 to 2 takes half a
        // second. The inner max keeps the upper limit from falling below the lower one when
        // scaleMax is set under 1.
        scale = std::clamp(scale + z * dt * 2.0f, 1.0f, std::max(1.0f, scaleMax));
        image->GetTransform()->SetLocalScale({scale, scale, scale});
    }
    const glm::vec2 bounds = Bounds(scale);
    // Clamped even without pan input: zooming out shrinks the bounds, and a page panned to the old
    // edge has to follow them in.
    glm::vec2 position = Clamped(rect->AnchoredPosition(), bounds);
    if (std::abs(v) >= kDeadZone || std::abs(h) >= kDeadZone) {
        // The page moves against the stick, so the view seems to travel with it. The step grows
        // with the zoom: at speed 600, scale 2, a full deflection and a frame of 1/60 s, it is 20
        // units.
        position.x -= h * dt * translationSpeed * scale;
        position.y -= v * dt * translationSpeed * scale;
        position = Clamped(position, bounds);
    }
    rect->SetAnchoredPosition(position);
}

void UIWindowArtbook::ShowPage()
{
    auto* image = PageImage();
    if (!image) return;
    image->SetSprite(AssetBundleArtbookHelper::currentPage);
    // No page (no package, a missing page, or closed): nothing is drawn rather than a blank box.
    image->SetEnabled(AssetBundleArtbookHelper::currentPage != nullptr);
}

void UIWindowArtbook::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    pagePath = fields.GetString("page", "Page");
    previousPath = fields.GetString("previous", "Previous");
    nextPath = fields.GetString("next", "Next");
    backPath = fields.GetString("back", "Back");
    scaleMax = fields.GetFloat("scaleMax", scaleMax);
    translationSpeed = fields.GetFloat("translationSpeed", translationSpeed);
}

} // namespace Cindral::Dungeon::UI
