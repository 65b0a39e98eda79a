/*
 * Views a load request's bytes and tests for a marker ended by a zero byte; afterMarker expects
 * startsWithMarker to have held.
 */
#include "document/DocumentBytes.h"

DocumentBytes::DocumentBytes(PluginStateLoader::Request const& request)
    : bytes(request.data != nullptr && request.size > 0
                ? std::string_view(static_cast<char const*>(request.data),
                                   static_cast<std::size_t>(request.size))
                : std::string_view())
{
}

bool DocumentBytes::startsWithMarker(std::string_view marker) const
{
    // Size is checked first so the zero-byte index stays in range: marker "AB" needs three bytes
    // or more.
    return bytes.size() > marker.size() && bytes[marker.size()] == '\0' && bytes.starts_with(marker);
}

std::string_view DocumentBytes::afterMarker(std::string_view marker) const
{
    return bytes.substr(marker.size() + 1);
}
