#include "saves/SaveDataStarholdSettings.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

namespace {

template <class T>
T ReadOrStore(std::optional<T>& option, T fallback)
{
    if (!option) option = fallback;
    return *option;
}

} // namespace

std::shared_ptr<SaveDataStarholdSettings> SaveDataStarholdSettings::GetDefault()
{
    return MakeDefault<SaveDataStarholdSettings>();
}

void SaveDataStarholdSettings::SetDefaultValues()
{
    ironmanMod = false;
    noctrineModifier = 0;
}

void SaveDataStarholdSettings::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("ironmanMod", ironmanMod);
    archive.Field("noctrineModifier", noctrineModifier);
}

bool SaveDataStarholdSettings::IronmanMod()
{
    return ReadOrStore(ironmanMod, false);
}

int SaveDataStarholdSettings::NoctrineModifier()
{
    return ReadOrStore(noctrineModifier, 0);
}

} // namespace Cindral::Saves
