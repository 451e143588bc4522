/*
 * Hands out the file system set by the caller, or a disk one built at the first request.
 */
#include "saves/SaveFileSystem.h"

#include "saves/DiskSaveFileSystem.h"

namespace Cindral::Saves {

namespace {

SaveFileSystem* current = nullptr;

} // namespace

SaveFileSystem& SaveFileSystem::Get()
{
    static DiskSaveFileSystem disk;
    return current ? *current : disk;
}

void SaveFileSystem::Set(SaveFileSystem* fileSystem)
{
    current = fileSystem;
}

} // namespace Cindral::Saves
