/*
 * Recognises and loads the XML state format. canLoad inspects only a short head of the bytes. load
 * parses the whole buffer into a value tree and hands it to the shared loader context.
 */
#include "document/XmlLoader.h"

#include "document/DocumentBytes.h"
#include "document/PluginStateLoaderContext.h"
#include "document/StateDocumentMarkers.h"
#include "document/XmlValueTreeReader.h"

bool XmlLoader::canLoad(Request const& request) const
{
    // Example: a type name "X" gives the tag "<X " of 3 bytes, so 203 bytes are examined, and any
    // shorter input is refused.
    auto const tag = ("<" + context.getDocumentTypeName() + " ").toStdString();
    auto const examined = tag.size() + 200;
    auto start = DocumentBytes(request).view();
    if (start.size() < examined)
        return false;
    // The head ends at the first zero byte, so a zero before the root tag makes the searches below
    // fail.
    start = start.substr(0, std::min(examined, start.find('\0')));

    auto const declarationEnd = start.find("?>");
    auto const rootStart = start.find(tag);
    if (!start.starts_with(StateDocumentMarkers::xml) || declarationEnd == std::string_view::npos ||
        rootStart == std::string_view::npos)
        return false;
    auto const firstTagEnd = start.find('>', declarationEnd + 2);
    // The root tag must start after the declaration ends and before the first '>' that follows it,
    // so no other tag or comment comes between them.
    return firstTagEnd != std::string_view::npos && declarationEnd < rootStart && rootStart < firstTagEnd;
}

PluginStateLoader::Result XmlLoader::load(Request const& request)
{
    DocumentBytes const bytes(request);
    return context.readStateDocument(XmlValueTreeReader::read(bytes.data(), bytes.size()), request);
}
