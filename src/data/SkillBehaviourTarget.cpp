#include "data/SkillBehaviourTarget.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "grid/AreaRangeCircle.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourTarget::Value::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("value", value);
    archive.Field("type", type);
}

void SkillBehaviourTarget::Rule::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("targetRelations", targetRelations);
    archive.Field("fovLevel", fovLevel);
    archive.Field("range", range);
    archive.Field("values", values);
}

SkillBehaviourTarget::SkillBehaviourTarget() = default;
SkillBehaviourTarget::~SkillBehaviourTarget() = default;

std::shared_ptr<SkillBehaviourTargetInfo> SkillBehaviourTarget::GetDefaultInfo() const
{
    return infos.empty() ? nullptr : infos.front();
}

std::shared_ptr<SkillBehaviourTargetInfo> SkillBehaviourTarget::GetInfo(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size()) return nullptr;
    return infos[static_cast<std::size_t>(index)];
}

void SkillBehaviourTarget::Build()
{
    infos.clear();
    for (const Rule& rule : rules) {
        auto info = std::make_shared<SkillBehaviourTargetInfo>();
        info->targetRelations = rule.targetRelations;
        info->fovLevel = rule.fovLevel;
        auto area = std::make_shared<Grids::AreaRangeCircle>();
        area->SetRange(Brasswick::Utils::ValueRangeFloat{0.0f, rule.range});
        info->areaRange = area;
        for (const Value& value : rule.values) {
            info->values->push_back(std::make_shared<SkillBehaviourTargetInfoValue>(value.value, value.type));
        }
        infos.push_back(std::move(info));
    }
}

void SkillBehaviourTarget::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("rules", rules);
    Build();
}

} // namespace Cindral::Dungeon::Data
