#include "document/ZipLoader.h"

#include "document/DocumentBytes.h"
#include "document/PackedDocument.h"
#include "document/StateDocumentLimits.h"
#include "document/StateDocumentMarkers.h"
#include "document/ZlibInflater.h"

bool ZipLoader::canLoad(Request const& request) const
{
    return DocumentBytes(request).startsWithMarker(StateDocumentMarkers::zip);
}

PluginStateLoader::Result ZipLoader::load(Request const& request)
{
    if (!canLoad(request))
        return Result::failure();
    if (PackedDocument::isNestedTooDeep(request))
        return PackedDocument::refused();
    auto const packed = DocumentBytes(request).afterMarker(StateDocumentMarkers::zip);
    return PackedDocument::loadUnpacked(
        context, request, ZlibInflater::inflate(packed.data(), packed.size(), StateDocumentLimits::maxBytes));
}
