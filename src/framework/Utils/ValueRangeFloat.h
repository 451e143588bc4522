#pragma once

// ValueRangeFloat is ValueRange<float>.
#include "framework/Utils/ValueRange.h"
