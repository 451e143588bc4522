#pragma once

// ValueRangeInt is ValueRange<int>.
#include "framework/Utils/ValueRange.h"
