/*
 * Checks the size, cuts the bytes at the first zero, then checks UTF-8 and the guard before JUCE
 * parses. Any failed check gives a null pointer.
 */
#include "services/GuardedXmlDocument.h"

#include "services/StateDocumentLimits.h"
#include "services/XmlDocumentGuard.h"

std::unique_ptr<juce::XmlElement> GuardedXmlDocument::parse(std::string_view bytes, BlankText blankText)
{
    if (bytes.size() > StateDocumentLimits::maxBytes)
        return {};
    // Without a zero byte, find returns npos and substr keeps all the bytes.
    auto const text = bytes.substr(0, bytes.find('\0'));
    auto const length = static_cast<int>(text.size());
    if (!juce::CharPointer_UTF8::isValidString(text.data(), length) || !XmlDocumentGuard::admits(text))
        return {};
    juce::XmlDocument document(juce::String::fromUTF8(text.data(), length));
    document.setEmptyTextElementsIgnored(blankText == BlankText::ignored);
    return document.getDocumentElement();
}
