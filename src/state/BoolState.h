#pragma once

#include "state/IntBasedState.h"

// An on/off setting: index 0 is false, 1 is true.
using BoolState = IntBasedState<bool, 2>;
