#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The text table's patterns, matched on UTF-8 bytes. These are written out by hand because std::regex
// recurses once per repeated character and overflows the stack on long lines of a texts file.
class TextPatterns
{
public:
    // One match; positions are byte offsets into the searched text.
    struct Match
    {
        size_t start = 0;      // start of the whole match, the leading character included
        size_t end = 0;        // one past the match
        size_t braceStart = 0; // where the part after the leading character begins
        size_t groupStart = 0; // the captured identifier or digits
        size_t groupLength = 0;
    };

    // "[a-zA-Z_][a-zA-Z_0-9]*" as a whole.
    static bool isIdentifier(std::string_view text) noexcept;

    // "(^|[^\\])\{@(identifier)\}" searched from `from`, "^" matching at `from`.
    static std::optional<Match> findReference(std::string_view text, size_t from) noexcept;

    // "(^|[^\\])\{(identifier)\}" searched from `from`, "^" matching at `from`.
    static std::optional<Match> findPlaceholder(std::string_view text, size_t from) noexcept;

    // "\\x([A-Za-z0-9]{2})" searched from `from`.
    static std::optional<Match> findByteEscape(std::string_view text, size_t from) noexcept;

private:
    static std::optional<Match> findBraced(std::string_view text, size_t from,
                                           std::string_view opener) noexcept;
    static size_t identifierEnd(std::string_view text, size_t start) noexcept;
};
