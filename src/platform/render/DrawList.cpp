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

} // namespace Brasswick::Engine
