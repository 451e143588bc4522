/*
 * Plays the sounds and builds the task objects of a platform that rises once, and keeps its
 * record. The record exists from construction on, so the getters can rely on it; SetRecord swaps
 * in a restored one. PrepareKind has to run before StartMove or StopMove can be heard, as sounds
 * not yet created are skipped.
 */
#include "entities/EmergePlatform.h"

#include "entities/EmergePlatformData.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/FieldReader.h"
#include "tasks/battle/TaskEmergePlatformActivate.h"
#include "tasks/battle/TaskEmergePlatformInit.h"
#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"
#include "tasks/buffs/TaskLoadDataEmergePlatform.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

EmergePlatform::EmergePlatform() : data(std::make_shared<EmergePlatformData>()) {}
EmergePlatform::~EmergePlatform() = default;

void EmergePlatform::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Platform::LoadFields(fields);
    isBigPlatform = fields.GetBool("isBigPlatform", isBigPlatform);
}

PlatformData& EmergePlatform::GetPlatformData() const
{
    return *data;
}

std::shared_ptr<PlatformData> EmergePlatform::GetRecord() const
{
    return data;
}

bool EmergePlatform::SetRecord(const std::shared_ptr<PlatformData>& record)
{
    // A record of another kind, or null, fails this cast and leaves the present record in place.
    auto typed = std::dynamic_pointer_cast<EmergePlatformData>(record);
    if (!typed) return false;
    // Inject needs both records, so it runs before the move: afterwards the old record may be gone
    // and typed is null.
    typed->Inject(data.get(), typed.get());
    data = std::move(typed);
    return true;
}

void EmergePlatform::PrepareKind()
{
    sfxStart = std::make_unique<Brasswick::Sound::FmodEventInstance>(SFX_START, &fmodAttachable);
    sfxStop = std::make_unique<Brasswick::Sound::FmodEventInstance>(SFX_STOP, &fmodAttachable);
    // On an ordinary platform this pointer stays null, which is why the big sound is tested before
    // each use.
    if (isBigPlatform) sfxStartBig = std::make_unique<Brasswick::Sound::FmodEventInstance>(SFX_START_BIG, &fmodAttachable);
}

void EmergePlatform::DestroyKind()
{
    for (auto* sound : {sfxStart.get(), sfxStartBig.get(), sfxStop.get()}) {
        if (sound) sound->Stop(SFX_FADE);
    }
}

std::shared_ptr<Blackbox::Tasks::Task> EmergePlatform::OnBattleInitialized()
{
    return std::make_shared<Battle::Tasks::TaskEmergePlatformOnBattleInitialized>(this);
}

std::shared_ptr<Blackbox::Tasks::Task> EmergePlatform::Initialize()
{
    return std::make_shared<Battle::Tasks::TaskEmergePlatformInit>(this);
}

bool EmergePlatform::CanBeActivated() const
{
    // Both conditions count: with isEmerged false but no grid cells, the answer is still false.
    return !data->isEmerged && !data->gridNodeCoordinates.empty();
}

std::shared_ptr<Blackbox::Tasks::ITask> EmergePlatform::Activate()
{
    return std::make_shared<Battle::Tasks::TaskEmergePlatformActivate>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> EmergePlatform::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataEmergePlatform>(this);
}

void EmergePlatform::StartMove()
{
    if (sfxStart) sfxStart->Start(0.0f);
    if (sfxStartBig) sfxStartBig->Start(0.0f);
}

void EmergePlatform::StopMove()
{
    if (sfxStart) sfxStart->Stop(SFX_FADE);
    if (sfxStartBig) sfxStartBig->Stop(SFX_FADE);
    if (sfxStop) sfxStop->Start(0.0f);
}

} // namespace Cindral::Dungeon::Entities
