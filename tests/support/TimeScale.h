#pragma once

#include <algorithm>
#include <cstdlib>

// Sanitiser builds run the code several times slower: the factor TOVREL_HOST_TIME_SCALE names stretches
// every wait that bounds how long something may take. A duration a test expects as its result stays as is.
inline int stretched(int milliseconds)
{
    static int const scale = []
    {
        auto const* factor = std::getenv("TOVREL_HOST_TIME_SCALE");
        return factor != nullptr ? std::max(1, std::atoi(factor)) : 1;
    }();
    return milliseconds * scale;
}
