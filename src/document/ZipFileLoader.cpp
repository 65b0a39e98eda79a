#include "document/ZipFileLoader.h"

#include "document/DocumentBytes.h"
#include "document/PackedDocument.h"
#include "services/StateDocumentLimits.h"
#include "document/StateDocumentMarkers.h"
#include "document/ZipEntryReader.h"

bool ZipFileLoader::canLoad(Request const& request) const
{
    return DocumentBytes(request).startsWithMarker(StateDocumentMarkers::zipFile);
}

PluginStateLoader::Result ZipFileLoader::load(Request const& request)
{
    return PackedDocument::load(context, request, StateDocumentMarkers::zipFile,
                                [](std::string_view archive)
                                {
                                    return ZipEntryReader::read(archive.data(), archive.size(),
                                                                StateDocumentMarkers::zipFileEntry,
                                                                StateDocumentLimits::maxBytes);
                                });
}
