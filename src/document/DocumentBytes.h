#pragma once

#include "document/PluginStateLoader.h"

#include <cstddef>
#include <string_view>

// The bytes of a load request, seen safely: empty for a null pointer or a size below 1.
class DocumentBytes
{
public:
    explicit DocumentBytes(PluginStateLoader::Request const& request);

    std::string_view view() const { return bytes; }
    std::size_t size() const { return bytes.size(); }
    char const* data() const { return bytes.data(); }
    // The marker's characters followed by a zero byte, with more bytes after it.
    bool startsWithMarker(std::string_view marker) const;
    // The bytes after the marker and its zero byte.
    std::string_view afterMarker(std::string_view marker) const;

private:
    std::string_view bytes;
};
