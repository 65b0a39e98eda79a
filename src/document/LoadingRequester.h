#pragma once

#include <cstdint>

// Who asked for a document load.
enum class LoadingRequester : std::int32_t
{
    Default,
    Daw,
    PresetManager,
    Unknown
};
