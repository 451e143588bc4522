#include "platform/render/DrawList.h"

namespace Brasswick::Engine {

const DrawList::Item* DrawList::FindItem(const std::string& objectPath) const
{
    for (const View& view : views) {
        for (const Item& item : view.items) {
            if (item.objectPath == objectPath) return &item;
        }
    }
    return nullptr;
}

const DrawList::UiItem* DrawList::FindUi(const std::string& objectPath) const
{
    for (const UiItem& item : ui) {
        if (item.objectPath == objectPath) return &item;
    }
    return nullptr;
}

DrawList::UiItem& DrawList::AddUi()
{
    if (spareUi.empty()) return ui.emplace_back();
    UiItem& item = ui.emplace_back(std::move(spareUi.back()));
    spareUi.pop_back();
    for (UiBatch& batch : item.batches) {
        batch.texture.reset();
        batch.vertices.clear();
        spareBatches.push_back(std::move(batch));
    }
    item.batches.clear();
    item.objectPath = DrawnObjectPath();
    item.kind.clear();
    item.screenRect = glm::vec4(0.0f);
    item.color = Color();
    item.picture.clear();
    item.text.clear();
    item.clipped = false;
    item.clip = glm::vec4(0.0f);
    return item;
}

DrawList::UiBatch& DrawList::AddBatch(UiItem& item)
{
    if (spareBatches.empty()) return item.batches.emplace_back();
    UiBatch& batch = item.batches.emplace_back(std::move(spareBatches.back()));
    spareBatches.pop_back();
    return batch;
}

void DrawList::RecycleUi()
{
    // Newest last: AddUi takes from the back, so the next frame's first item reuses the
    // buffers this frame's last one had; sizes even out over a frame or two.
    for (UiItem& item : ui) spareUi.push_back(std::move(item));
    ui.clear();
}

} // namespace Brasswick::Engine
