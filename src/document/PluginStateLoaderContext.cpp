/*
 * Gives the document class's stored name whether or not its descriptor is versioned; a versioned
 * descriptor wraps the class descriptor, which carries the name.
 */
#include "document/PluginStateLoaderContext.h"

#include "state/ComplexTypeDescriptor.h"
#include "state/VersionedTypeDescriptor.h"

juce::String const& PluginStateLoaderContext::getDocumentTypeName() const
{
    auto const& descriptor = getStateDescriptor();
    if (auto const* versioned = dynamic_cast<VersionedTypeDescriptor const*>(&descriptor))
        return versioned->getInnerDescriptor().getName();
    return descriptor.getName();
}
