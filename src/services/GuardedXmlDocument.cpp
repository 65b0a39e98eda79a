#include "services/GuardedXmlDocument.h"

#include "services/StateDocumentLimits.h"
#include "services/XmlDocumentGuard.h"

std::unique_ptr<juce::XmlElement> GuardedXmlDocument::parse(std::string_view bytes, BlankText blankText)
{
    if (bytes.size() > StateDocumentLimits::maxBytes)
        return {};
    auto const text = bytes.substr(0, bytes.find('\0'));
    if (!XmlDocumentGuard::admits(text))
        return {};
    juce::XmlDocument document(juce::String::fromUTF8(text.data(), static_cast<int>(text.size())));
    document.setEmptyTextElementsIgnored(blankText == BlankText::ignored);
    return document.getDocumentElement();
}
