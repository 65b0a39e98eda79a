/*
 * Builds a table of texts from one source (the given text, a file named relative to the working
 * directory, or the embedded texts) and hands each registered declaration its resolved text. load
 * clears the table, fills it from the parsed source in file order and re-resolves every
 * declaration. Entries resolve lazily, once per load, with references inserted before escapes are
 * decoded. Public methods take the mutex and private ones rely on it being held. The error list
 * gathers read, parse, reference and check problems until the next load clears it.
 */
#include "services/StandardTextManager.h"

#include "resources/EmbeddedResources.h"
#include "services/FormatPositional.h"
#include "services/TextDeclaration.h"
#include "services/TextEscapes.h"
#include "services/TextPatterns.h"
#include "services/TextTableParser.h"

#include <optional>
#include <unordered_set>

namespace
{
// References nest this deep at most; a texts file with a longer chain must not exhaust the stack.
constexpr int maxReferenceDepth = 32;

// Far above any texts file; a larger one (or a device without end) counts as unreadable rather than being
// read until memory runs out.
constexpr size_t maxFileBytes = 16 << 20;

// Yields nothing for a path that is not an existing file, a stream that fails to open, or content
// past maxFileBytes (16 MiB). Reading one byte beyond the limit tells a file of exactly the limit
// from a larger one.
std::optional<std::string> readFile(const juce::File& file)
{
    if (!file.existsAsFile())
        return std::nullopt;
    juce::FileInputStream stream(file);
    juce::MemoryBlock bytes;
    if (!stream.openedOk() ||
        stream.readIntoMemoryBlock(bytes, static_cast<ssize_t>(maxFileBytes + 1)) > maxFileBytes)
        return std::nullopt;
    return bytes.isEmpty() ? std::string()
                           : std::string(static_cast<const char*>(bytes.getData()), bytes.getSize());
}
} // namespace

StandardTextManager::StandardTextManager()
{
    table.max_load_factor(1.0f);
}

StandardTextManager::~StandardTextManager() = default;

void StandardTextManager::initialise(const TextSource& newSource, bool newDebugMode)
{
    const std::scoped_lock scoped(lock);
    debugMode = newDebugMode;
    source = newSource;
    // initialised is set only after load, so load's early return cannot skip the first load,
    // whatever the source kind.
    load();
    initialised = true;
}

bool StandardTextManager::isInitialised() const
{
    return initialised;
}

bool StandardTextManager::isDebugMode() const
{
    const std::scoped_lock scoped(lock);
    return debugMode;
}

TextSource StandardTextManager::getSource() const
{
    const std::scoped_lock scoped(lock);
    return source;
}

void StandardTextManager::registerText(TextDeclaration& declaration)
{
    const std::scoped_lock scoped(lock);
    declarations.push_back(&declaration);
    // Resolved against the table as it stands: before any load the table is empty, so the
    // declaration gets an empty text ("#id" in debug mode) until load re-resolves it.
    resolveDeclaration(declaration);
}

std::vector<TextDeclaration*> StandardTextManager::getTexts() const
{
    const std::scoped_lock scoped(lock);
    return declarations;
}

void StandardTextManager::loadTexts()
{
    const std::scoped_lock scoped(lock);
    load();
}

juce::StringArray StandardTextManager::getErrors() const
{
    const std::scoped_lock scoped(lock);
    return errors;
}

void StandardTextManager::load()
{
    // After initialisation only a file source is read again; inline and embedded texts cannot
    // change, so loadTexts keeps their table and errors.
    if (source.kind != TextSourceKind::File && initialised)
        return;
    table.clear();
    tableOrder.clear();
    errors.clear();
    fillTable(readSource());
    for (auto* declaration : declarations)
        resolveDeclaration(*declaration);
}

std::string StandardTextManager::readSource()
{
    switch (source.kind)
    {
    case TextSourceKind::Text:
        return source.value.toStdString();
    case TextSourceKind::File:
        // An empty path falls back to the embedded texts without an error; an unreadable one is
        // reported and then falls back the same way.
        if (source.value.isNotEmpty())
        {
            if (auto bytes = readFile(juce::File::getCurrentWorkingDirectory().getChildFile(source.value)))
                return std::move(*bytes);
            errors.add("TextsFilePath preferences key exists, but the file is not readable. "
                       "Using internal texts as fallback.");
        }
        break;
    case TextSourceKind::BinaryData:
        break;
    }
    return std::string(EmbeddedResources::texts_txt.bytes());
}

void StandardTextManager::fillTable(std::string_view text)
{
    auto parsed = TextTableParser::parse(text);
    errors.addArray(parsed.errors);
    for (auto& entry : parsed.entries)
    {
        tableOrder.push_back(entry.id);
        // For a repeated id, emplace keeps the first entry while tableOrder lists the id again.
        table.emplace(entry.id, Entry{std::move(entry.rawText), {}, Resolution::pending});
    }
}

StandardTextManager::Entry* StandardTextManager::findRawText(const juce::String& id)
{
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

// Resolves the entry once per load: references first, then the escapes over the whole result.
juce::String StandardTextManager::resolveText(const juce::String& id, int depth)
{
    // Callers must have checked that the id is in the table; the result is dereferenced unchecked.
    auto& entry = *findRawText(id);
    if (entry.resolution == Resolution::done)
        return entry.text;
    // Marking the entry before its references are inserted makes insertReferences refuse any
    // reference leading back here. With a = "x{@b}" and b = "{@a}", resolving a resolves b, whose
    // reference to a stays as written, so a becomes "x{@a}".
    entry.resolution = Resolution::inProgress;
    entry.text = TextEscapes::decode(insertReferences(entry.rawText, depth));
    entry.resolution = Resolution::done;
    return entry.text;
}

// A reference to itself, to a text whose resolution led here, to an unknown identifier or past the depth
// limit stays as written and is reported.
std::string StandardTextManager::insertReferences(const std::string& rawText, int depth)
{
    std::string text = rawText;
    size_t from = 0;
    while (const auto match = TextPatterns::findReference(text, from))
    {
        const auto id = juce::String(text.substr(match->groupStart, match->groupLength));
        const auto* target = findRawText(id);
        // depth counts nested insertions from a declaration's text, which starts at 0, so at most
        // 32 levels of references are inserted.
        if (target == nullptr || target->resolution == Resolution::inProgress || depth >= maxReferenceDepth)
        {
            errors.add(formatPositional("Unresolved text reference: {0}.", id));
            from = match->end;
            continue;
        }
        const auto inserted = resolveText(id, depth + 1).toStdString();
        text.replace(match->braceStart, match->end - match->braceStart, inserted);
        // Resuming after the inserted text keeps it from being scanned again, since it is already
        // resolved.
        from = match->braceStart + inserted.size();
    }
    return text;
}

void StandardTextManager::resolveDeclaration(TextDeclaration& declaration)
{
    const bool found = findRawText(declaration.getId()) != nullptr;
    auto text = found ? resolveText(declaration.getId(), 0) : juce::String();
    // In debug mode a missing id and an empty text both show as "#" plus the id, such as
    // "#Greeting".
    if (debugMode && text.isEmpty())
        text = "#" + declaration.getId();
    declaration.resolve(text, found);
}

bool StandardTextManager::checkReplacements()
{
    const std::scoped_lock scoped(lock);
    if (!initialised)
        return false;
    // The checks append to the same list load fills, so the result is true only when none of them
    // added an error. A second call appends the same reports again.
    const auto errorsBefore = errors.size();
    addUnusedTexts();
    addMissingTexts();
    addReplacementMismatches();
    return errors.size() == errorsBefore;
}

void StandardTextManager::addUnusedTexts()
{
    std::unordered_set<juce::String> declared;
    for (const auto* declaration : declarations)
        declared.insert(declaration->getId());
    juce::String report;
    for (const auto& id : tableOrder)
        if (declared.count(id) == 0)
            report << "\n    " << id;
    if (report.isNotEmpty())
        errors.add(("Unused Texts:" + report).trim());
}

void StandardTextManager::addMissingTexts()
{
    juce::String report;
    for (const auto* declaration : declarations)
    {
        if (findRawText(declaration->getId()) != nullptr)
            continue;
        report << "\n    " << declaration->getId();
        if (!declaration->getArgumentNames().isEmpty())
            report << "(" << declaration->getArgumentNames().joinIntoString(", ") << ")";
    }
    if (report.isNotEmpty())
        errors.add(("Missing Texts:" + report).trim());
}

void StandardTextManager::addReplacementMismatches()
{
    for (const auto* declaration : declarations)
    {
        if (findRawText(declaration->getId()) == nullptr)
            continue;
        juce::StringArray used;
        for (const auto& placeholder : declaration->getPlaceholders())
            used.addIfNotAlreadyThere(placeholder.name);
        juce::String report;
        // A declared name absent from the text reports "missing", and a placeholder name not
        // declared reports "undeclared". A text whose only placeholder is count, declared with
        // path, reports both.
        for (const auto& name : declaration->getArgumentNames())
            if (!used.contains(name))
                report << "\n    - missing: " << name;
        for (const auto& name : used)
            if (!declaration->getArgumentNames().contains(name))
                report << "\n    - undeclared: " << name;
        if (report.isNotEmpty())
            errors.add(("Replacement mismatch: " + declaration->getId() + report).trim());
    }
}
