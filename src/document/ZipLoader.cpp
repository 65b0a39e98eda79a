/*
 * Loads format 1. canLoad checks the marker, and load gives PackedDocument the marker and a
 * function that inflates the packed bytes with zlib, capped at StateDocumentLimits::maxBytes.
 */
#include "document/ZipLoader.h"

#include "document/DocumentBytes.h"
#include "document/PackedDocument.h"
#include "services/StateDocumentLimits.h"
#include "document/StateDocumentMarkers.h"
#include "document/ZlibInflater.h"

bool ZipLoader::canLoad(Request const& request) const
{
    return DocumentBytes(request).startsWithMarker(StateDocumentMarkers::zip);
}

PluginStateLoader::Result ZipLoader::load(Request const& request)
{
    return PackedDocument::load(
        context, request, StateDocumentMarkers::zip,
        [](std::string_view packed)
        { return ZlibInflater::inflate(packed.data(), packed.size(), StateDocumentLimits::maxBytes); });
}
