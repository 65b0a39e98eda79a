/*
 * Loads documents stored as a type-name marker followed by a binary value tree, handing the parsed
 * tree to the context.
 */
#include "document/BinaryLoader.h"

#include "document/BinaryValueTreeReader.h"
#include "document/DocumentBytes.h"
#include "document/PluginStateLoaderContext.h"

bool BinaryLoader::canLoad(Request const& request) const
{
    return DocumentBytes(request).startsWithMarker(context.getDocumentTypeName().toStdString());
}

PluginStateLoader::Result BinaryLoader::load(Request const& request)
{
    DocumentBytes const bytes(request);
    return context.readStateDocument(BinaryValueTreeReader::read(bytes.data(), bytes.size()), request);
}
