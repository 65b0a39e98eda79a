#pragma once

#include <cstddef>
#include <string_view>

// Decides, before juce::XmlDocument sees a text, whether its parser may read it. The parser recurses once
// per nested element and reads on after most errors, so a count that misjudges a single tag lets a small
// document exhaust the stack. This check admits only the well-formed subset that juce::ValueTree::createXml
// and the preference files write, read by the parser's own rules, and counts its elements, attributes and
// CDATA sections against the tree limits. Anything else is refused, never guessed at.
class XmlDocumentGuard
{
public:
    // Takes text that juce::CharPointer_UTF8::isValidString accepts. Works on its bytes: every character the
    // parser's markup rules look at is ASCII, and an ASCII character spelt in more bytes is refused.
    static bool admits(std::string_view text);

private:
    explicit XmlDocumentGuard(std::string_view text);

    bool document();
    bool prolog();
    bool documentType();
    bool skipComments();
    bool tag(bool& opensElement);
    bool attribute();
    bool quotedValue();
    bool content();
    bool entity();
    bool closingTag();
    bool skipPast(std::string_view start, std::string_view end);
    bool count();
    void skipWhitespace();
    bool at(std::string_view token) const;
    bool atNameCharacter(std::size_t offset = 0) const;

    std::string_view text;
    std::size_t position = 0;
    std::size_t items = 0;
};
