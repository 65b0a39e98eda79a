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
    auto entryFound = true;
    auto result = PackedDocument::load(context, request, StateDocumentMarkers::zipFile,
                                       [&entryFound](std::string_view bytes)
                                       {
                                           ZipEntryReader archive(bytes.data(), bytes.size());
                                           entryFound = archive.holds(StateDocumentMarkers::zipFileEntry);
                                           return archive.readEntry(StateDocumentMarkers::zipFileEntry,
                                                                    StateDocumentLimits::maxBytes);
                                       });
    // Bytes that are no archive, or an archive without the entry, fail without a text of their own;
    // the load's outcome still tells the user.
    return entryFound ? result : Result::failure();
}
