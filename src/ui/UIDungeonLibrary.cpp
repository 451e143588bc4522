/*
 * Clears the shared instance when its holder goes, unless a later Awake has already replaced it.
 */
#include "ui/UIDungeonLibrary.h"

namespace Cindral::Dungeon::UI {

UIDungeonLibrary::~UIDungeonLibrary()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void UIDungeonLibrary::OnDestroy()
{
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace Cindral::Dungeon::UI
