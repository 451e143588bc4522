/*
 * Scrolls a list of several categories, each with its own container of tiles, to the selected
 * tile. The ratio comes from the tile's row in its container and the tile counts of the categories
 * before and after it, and is kept in CachedScrollRatio for later selections.
 */
#include "ui/buttons/UiButtonGamepadScrollbarStorage.h"

#include "hub/UIBlueprint.h"
#include "hub/UIStarholdCustomizationStorageCategory.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadScrollbarStorage::OnGamepadEvent(Brasswick::UI::UiButton&, Brasswick::UI::UiButton::EVENT event)
{
    if (event != Brasswick::UI::UiButton::EVENT::ON_SELECT) return;
    Hub::UIBlueprint* tile = uiBlueprint.AtPath(*this, "UiButtonGamepadScrollbarStorage", "uiBlueprint");
    if (!tile) return;
    Brasswick::Engine::Scrollbar* bar = tile->Scrollbar();
    if (!bar) return;
    // Nothing is kept when no ratio comes back, so the next selection tries again.
    if (!CachedScrollRatio) CachedScrollRatio = ComputeRatio(*tile);
    if (CachedScrollRatio) bar->SetValue(*CachedScrollRatio);
}

std::optional<float> UiButtonGamepadScrollbarStorage::ComputeRatio(const Hub::UIBlueprint& tile) const
{
    using Hub::UIStarholdCustomizationStorageCategory;
    const Brasswick::Engine::GameObject* own = tile.GetGameObject();
    // Climbs from tile to container, category and list. A missing parent leaves the later ones
    // null, so the test on `list` covers the whole chain.
    const Brasswick::Engine::GameObject* container = own->Parent();
    const Brasswick::Engine::GameObject* category = container ? container->Parent() : nullptr;
    const Brasswick::Engine::GameObject* list = category ? category->Parent() : nullptr;
    if (!list || !category->GetComponent<UIStarholdCustomizationStorageCategory>()) {
        Brasswick::Engine::Log::Warning("[UiButtonGamepadScrollbarStorage] '" + GetGameObject()->Name() +
                                        "': its tile is not in a storage category; it does nothing");
        return std::nullopt;
    }
    const int i = static_cast<int>(own->SiblingIndex());
    const int r = i / rowCount * rowCount;
    const int n = static_cast<int>(container->ChildCount());
    int above = 0;
    int below = 0;
    bool past = false;
    for (std::size_t index = 0; index < list->ChildCount(); ++index) {
        const Brasswick::Engine::GameObject* other = list->GetChild(index);
        if (other == category) {
            past = true;
            continue;
        }
        // Another category counts as its tiles plus one extra row of rowCount; children without
        // this component count for nothing.
        const auto* heading = other->GetComponent<UIStarholdCustomizationStorageCategory>();
        if (!heading) continue;
        (past ? below : above) += static_cast<int>(heading->TileCount()) + rowCount;
    }
    if (r == 0 && above == 0) return 1.0f;
    // In the last category, a row with at most two rows' worth of items left goes to the very end:
    // with n 10 and rowCount 4, r 4 leaves 6, within 8.
    if (below == 0 && n - r <= 2 * rowCount) return 0.0f;
    // With rowCount 4, r 4, n 10, above 12 and below 8 this is 1 - 16 / 34, about 0.53.
    return 1.0f - static_cast<float>(r + above) / static_cast<float>(n + above + below + rowCount);
}

void UiButtonGamepadScrollbarStorage::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rowCount = ReadRowCount(fields, rowCount);
    uiBlueprint.path = ReadRequiredPath(fields, "uiBlueprint");
    oneMinus = fields.GetBool("oneMinus", oneMinus);
}

} // namespace Cindral::Dungeon::UI
