#include "entities/INodeDestroyableExtensions.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodePlayerExtensions.h"

namespace Cindral::Dungeon::Entities {

bool INodeDestroyableExtensions::IsScanned(const INodeDestroyable* node)
{
    if (!node) return false;
    return !INodePlayerExtensions::IsScannable(node) || node->GetHasBeenInMainLumivell();
}

} // namespace Cindral::Dungeon::Entities
