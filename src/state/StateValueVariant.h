#pragma once

#include "shell/Deletable.h"

#include <cstdint>
#include <memory>
#include <variant>

// The value a simple change carries: nothing; a 32-bit integer (bool, int and enumerations); a
// float; a Deletable to dispose of (not owned); or a shared object (wave data, objects to dispose of).
using StateValueVariant =
    std::variant<std::monostate, std::int32_t, float, Deletable*, std::shared_ptr<void>>;
