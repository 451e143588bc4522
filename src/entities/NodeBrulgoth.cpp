#include "entities/NodeBrulgoth.h"

#include "entities/Brulgoth.h"
#include "entities/NodeBrulgothData.h"
#include "entities/ComponentFmodAttachable.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Time.h"

namespace Cindral::Dungeon::Entities {

NodeBrulgoth::NodeBrulgoth() : fmodAttachable(std::make_unique<ComponentFmodAttachable>(this))
{
    data = std::make_shared<NodeBrulgothData>();
}

NodeBrulgoth::~NodeBrulgoth()
{
    // The sound unsubscribes from the sound side, so it goes first.
    sfxMoveEvent.reset();
}

void NodeBrulgoth::Setup(Brulgoth* entity)
{
    SetupFrom(entity, "NodeBrulgoth");
}

Brasswick::Sound::IFmodAttachable& NodeBrulgoth::GetFmodAttachable()
{
    return *fmodAttachable;
}

void NodeBrulgoth::PrepareKind()
{
    NodeControllableTroop::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, fmodAttachable.get());
}

void NodeBrulgoth::Update()
{
    if (fmodAttachable->OnUpdate.Count() > 0) fmodAttachable->OnUpdate.Invoke(Brasswick::Engine::Time::DeltaTime());
}

void NodeBrulgoth::OnDestroy()
{
    NodeControllableTroop::OnDestroy();
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
}

bool NodeBrulgoth::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeBrulgothData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
