#include "document/StateDocumentMarkers.h"

#include <cstring>

namespace StateDocumentMarkers
{
// Null data, or fewer bytes than the marker, never matches, e.g. "#zip#" needs at least five
// bytes.
bool startsWith(void const* data, std::size_t size, char const* marker)
{
    auto const length = std::strlen(marker);
    return data != nullptr && size >= length && std::memcmp(data, marker, length) == 0;
}
} // namespace StateDocumentMarkers
