#include "document/PackedDocument.h"

#include "document/PluginStateLoaderContext.h"
#include "document/StateDocumentLimits.h"
#include "services/Texts.h"

bool PackedDocument::isNestedTooDeep(PluginStateLoader::Request const& request)
{
    return request.unpackNesting >= StateDocumentLimits::maxUnpackNesting;
}

PluginStateLoader::Result PackedDocument::loadUnpacked(PluginStateLoaderContext& context,
                                                       PluginStateLoader::Request const& request,
                                                       std::optional<juce::MemoryBlock> const& content)
{
    if (!content.has_value() || content->isEmpty())
        return refused();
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
