#include "hub/MissionLibrary.h"

#include "hub/MissionConfig.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

MissionLibrary::MissionLibrary() = default;
MissionLibrary::~MissionLibrary() = default;

void MissionLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    missions = fields.GetAsset<MissionConfig>("missions");
}

} // namespace Cindral::Hub
