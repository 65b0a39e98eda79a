#include "document/ZipFileLoader.h"

#include "document/DocumentBytes.h"
#include "document/PackedDocument.h"
#include "document/StateDocumentLimits.h"
#include "document/StateDocumentMarkers.h"
#include "document/ZipEntryReader.h"

bool ZipFileLoader::canLoad(Request const& request) const
{
    return DocumentBytes(request).startsWithMarker(StateDocumentMarkers::zipFile);
}

PluginStateLoader::Result ZipFileLoader::load(Request const& request)
{
    if (!canLoad(request))
        return Result::failure();
    if (PackedDocument::isNestedTooDeep(request))
        return PackedDocument::refused();
    auto const archive = DocumentBytes(request).afterMarker(StateDocumentMarkers::zipFile);
    return PackedDocument::loadUnpacked(context, request,
                                        ZipEntryReader::read(archive.data(), archive.size(),
                                                             StateDocumentMarkers::zipFileEntry,
                                                             StateDocumentLimits::maxBytes));
}
