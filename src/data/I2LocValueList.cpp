#include "data/I2LocValueList.h"

#include "data/EquipmentI2LocDynamicValue.h"
#include "data/SkillI2LocDynamicValue.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

namespace {

// One element read as a record held by value, so that an unknown class can be passed over.
template <class Base>
struct Entry {
    std::shared_ptr<Base> value;

    void Serialize(Brasswick::Engine::Archive& archive)
    {
        std::string type;
        archive.Field("$type", type);
        value = I2LocValueList<Base>::Create(type);
        if (!value) {
            archive.Error("unknown value class \"" + type + "\": the parameter is left out");
            return;
        }
        value->Serialize(archive);
    }
};

} // namespace

template <class Base>
void I2LocValueList<Base>::Field(Brasswick::Engine::Archive& archive, std::string_view name,
                                 std::vector<std::shared_ptr<Base>>& values)
{
    // Written as any list of records; read element by element.
    if (archive.IsWriting()) {
        archive.Field(name, values);
        return;
    }
    std::vector<Entry<Base>> entries;
    archive.Field(name, entries);
    values.clear();
    for (auto& entry : entries) {
        if (entry.value) values.push_back(std::move(entry.value));
    }
}

template class I2LocValueList<Attacks::SkillI2LocDynamicValue>;
template class I2LocValueList<Attacks::EquipmentI2LocDynamicValue>;

} // namespace Cindral::Dungeon::Data
