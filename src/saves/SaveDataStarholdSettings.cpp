#include "saves/SaveDataStarholdSettings.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

namespace {

constexpr int DefaultDifficulty = static_cast<int>(SaveDataStarholdSettings::DIFFICULTY::NORMAL);
constexpr bool DefaultIronmanMod = false;
constexpr int DefaultAwakeningRoom = 2;
constexpr int DefaultExtraVexil = 0;
constexpr int DefaultVexilLife = 0;
constexpr int DefaultExtraFight = 0;
constexpr int DefaultNoctrineStart = 300;
constexpr int DefaultNoctrineModifier = 0;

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
    difficulty = DefaultDifficulty;
    ironmanMod = DefaultIronmanMod;
    awakeningRoom = DefaultAwakeningRoom;
    extraVexil = DefaultExtraVexil;
    vexilLife = DefaultVexilLife;
    extraFight = DefaultExtraFight;
    noctrineStart = DefaultNoctrineStart;
    noctrineModifier = DefaultNoctrineModifier;
}

void SaveDataStarholdSettings::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("difficulty", difficulty);
    archive.Field("ironmanMod", ironmanMod);
    archive.Field("awakeningRoom", awakeningRoom);
    archive.Field("extraVexil", extraVexil);
    archive.Field("vexilLife", vexilLife);
    archive.Field("extraFight", extraFight);
    archive.Field("noctrineStart", noctrineStart);
    archive.Field("noctrineModifier", noctrineModifier);
}

SaveDataStarholdSettings::DIFFICULTY SaveDataStarholdSettings::Difficulty()
{
    return static_cast<DIFFICULTY>(ReadOrStore(difficulty, DefaultDifficulty));
}

bool SaveDataStarholdSettings::IronmanMod()
{
    return ReadOrStore(ironmanMod, DefaultIronmanMod);
}

int SaveDataStarholdSettings::AwakeningRoom()
{
    return ReadOrStore(awakeningRoom, DefaultAwakeningRoom);
}

int SaveDataStarholdSettings::ExtraVexil()
{
    return ReadOrStore(extraVexil, DefaultExtraVexil);
}

int SaveDataStarholdSettings::VexilLife()
{
    return ReadOrStore(vexilLife, DefaultVexilLife);
}

int SaveDataStarholdSettings::ExtraFight()
{
    return ReadOrStore(extraFight, DefaultExtraFight);
}

int SaveDataStarholdSettings::NoctrineStart()
{
    return ReadOrStore(noctrineStart, DefaultNoctrineStart);
}

int SaveDataStarholdSettings::NoctrineModifier()
{
    return ReadOrStore(noctrineModifier, DefaultNoctrineModifier);
}

} // namespace Cindral::Saves
