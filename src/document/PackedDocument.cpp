/*
 * Unpacks a document stored behind a marker and sends its content back through the whole loader
 * chain with the nesting count raised by one. A packed document may therefore hold any kind the
 * chain reads, another packed one included.
 */
#include "document/PackedDocument.h"

#include "document/DocumentBytes.h"
#include "document/PluginStateLoaderContext.h"
#include "services/StateDocumentLimits.h"
#include "services/Texts.h"

PluginStateLoader::Result PackedDocument::load(PluginStateLoaderContext& context,
                                               PluginStateLoader::Request const& request, char const* marker,
                                               Unpack const& unpack)
{
    DocumentBytes const bytes(request);
    // Bytes without the marker give a failure that carries no error text.
    if (!bytes.startsWithMarker(marker))
        return PluginStateLoader::Result::failure();
    // The limits are checked before unpacking. Because the test is >=, a request already at
    // maxUnpackNesting is refused, which stops a document that contains itself.
    if (request.unpackNesting >= StateDocumentLimits::maxUnpackNesting ||
        bytes.size() > StateDocumentLimits::maxBytes)
        return refused();
    return loadUnpacked(context, request, unpack(bytes.afterMarker(marker)));
}

PluginStateLoader::Result PackedDocument::loadUnpacked(PluginStateLoaderContext& context,
                                                       PluginStateLoader::Request const& request,
                                                       std::optional<juce::MemoryBlock> const& content)
{
    if (!content.has_value() || content->isEmpty())
        return refused();
    // The copy keeps the outer request's program name, requester and services, and only the bytes
    // and nesting change. The bytes point into content, which lives until the dispatch returns.
    auto unpacked = request;
    unpacked.data = content->getData();
    unpacked.size = static_cast<int>(content->getSize());
    ++unpacked.unpackNesting;
    return context.dispatchToMatchingLoader(unpacked);
}

PluginStateLoader::Result PackedDocument::refused()
{
    return PluginStateLoader::Result::failure(
        Texts::getInstance().errorPresetFailedToLoadBinaryData.getText());
}
