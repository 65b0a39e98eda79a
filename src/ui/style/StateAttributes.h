#pragma once

#include "ui/style/ConfigurableAttribute.h"

#include <array>

// The attribute that stands for each control state, in the order NORMAL, OVER, DOWN, ON, ON_OVER,
// ON_DOWN, DISABLED; all of one kind and type.
template <AttributeType N>
using StateAttributes = std::array<ConfigurableAttribute<N> const*, 7>;
