/*
 * Passes both optional strings to the archive under the field names "Name" and "Value".
 */
#include "framework/Localization/I2LocParamValue.h"

#include "platform/serialization/Archive.h"

namespace Brasswick::Localization {

void I2LocParamValue::Serialize(Engine::Archive& archive)
{
    archive.Field("Name", Name);
    archive.Field("Value", Value);
}

} // namespace Brasswick::Localization
