#include "ui/UIWindowArtbook.h"

#include "config/AssetBundleArtbookHelper.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"

namespace Cindral::Dungeon::UI {

using Boot::AssetBundleArtbookHelper;
using Contexts::GameContextMainMenuArtbook;

void UIWindowArtbook::Setup(Callback close)
{
    onClose = std::move(close);
    Bind(Part<Brasswick::Engine::Button>(previousPath), [this] { Previous(); });
    Bind(Part<Brasswick::Engine::Button>(nextPath), [this] { Next(); });
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowArtbook::Previous()
{
    if (AssetBundleArtbookHelper::currentId <= 1) return;
    ResetZoom();
    AssetBundleArtbookHelper::Prev();
    ShowPage();
}

void UIWindowArtbook::Next()
{
    if (AssetBundleArtbookHelper::currentId >= AssetBundleArtbookHelper::NB_PAGE) return;
    ResetZoom();
    AssetBundleArtbookHelper::Next();
    ShowPage();
}

void UIWindowArtbook::BeforeOpen()
{
    ResetPosition();
    ResetZoom();
    AssetBundleArtbookHelper::Open();
    // The layer is the window's own: the contexts beneath come back untouched when it closes.
    PushContextLayer(GameContextMainMenuArtbook::Instance());
    ShowPage();
}

Brasswick::Engine::Routine UIWindowArtbook::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowArtbook::AfterClose()
{
    AssetBundleArtbookHelper::Close();
    ShowPage();
}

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
}

} // namespace Cindral::Dungeon::UI
