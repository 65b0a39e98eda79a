#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <string_view>

// Parses XML from untrusted bytes: the bytes up to the first zero byte, as UTF-8. More bytes than a stored
// document may have, invalid UTF-8, or a text XmlDocumentGuard does not admit give nothing.
class GuardedXmlDocument
{
public:
    // Whether text elements of white space alone are kept (property lists keep their values' blanks).
    enum class BlankText
    {
        ignored,
        kept
    };

    static std::unique_ptr<juce::XmlElement> parse(std::string_view bytes,
                                                   BlankText blankText = BlankText::ignored);
};
