#pragma once

#include "document/PluginStateLoader.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string_view>

class PluginStateLoaderContext;

// A document packed behind a marker: the marker's characters, a zero byte, then bytes that unpack to
// another document, which goes back to the whole chain. Refuses content that is missing or empty (an
// empty document must not silently reset the plugin), packing nested deeper than the limit (a
// crafted document could contain itself) and packed bytes beyond the size limit.
class PackedDocument
{
public:
    // The unpacked content of the bytes after the marker; nothing when they are damaged.
    using Unpack = std::function<std::optional<juce::MemoryBlock>(std::string_view packed)>;

    static PluginStateLoader::Result load(PluginStateLoaderContext& context,
                                          PluginStateLoader::Request const& request, char const* marker,
                                          Unpack const& unpack);

private:
    static PluginStateLoader::Result loadUnpacked(PluginStateLoaderContext& context,
                                                  PluginStateLoader::Request const& request,
                                                  std::optional<juce::MemoryBlock> const& content);
    static PluginStateLoader::Result refused();
};
