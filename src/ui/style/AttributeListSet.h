#pragma once

#include "ui/style/AttributeList.h"

#include <vector>

// The variants of an element's style, variant 0 first.
using AttributeListSet = std::vector<AttributeList>;
