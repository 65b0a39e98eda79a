#include "services/FilePreferenceStore.h"

#include "services/GuardedXmlDocument.h"
#include "services/HomeFolder.h"
#include "services/LinkEnd.h"
#include "services/PreferenceFileLock.h"
#include "services/RegularFileReader.h"
#include "services/ReplacingFileWriter.h"
#include "services/StateDocumentLimits.h"
#include "shell/Utf8Decoder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace file_preference_store
{
namespace
{
constexpr int lockTimeoutMs = 5000;

const char* const plistDoctype = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";

// Threads of this copy of the plugin take turns before the file lock, which they would otherwise poll.
std::mutex& processWriteMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Blank text between elements is layout; blank text inside a value is kept as stored. JUCE removes and
// appends a child by walking the list from its head: taking each from the head and putting it in front
// twice keeps the order in linear time.
void removeLayoutText(juce::XmlElement& element)
{
    juce::XmlElement reversed("reversed");

    while (auto* child = element.getFirstChildElement())
    {
        element.removeChildElement(child, false);

        if (child->isTextElement())
            delete child;
        else
            reversed.prependChildElement(child);
    }

    while (auto* child = reversed.getFirstChildElement())
    {
        reversed.removeChildElement(child, false);
        element.prependChildElement(child);
    }
}

// The dictionary in a property list's bytes; none when the reader refuses them (not UTF-8, larger or deeper
// than a document may be, or no property list).
std::shared_ptr<const juce::XmlElement> dictionaryIn(std::string_view bytes)
{
    const auto plist = GuardedXmlDocument::parse(bytes, GuardedXmlDocument::BlankText::kept);
    if (plist == nullptr || !plist->hasTagName("plist"))
        return {};
    auto* dict = plist->getChildByName("dict");
    if (dict == nullptr)
        return {};
    plist->removeChildElement(dict, false);
    std::shared_ptr<juce::XmlElement> detached(dict);
    removeLayoutText(*detached);
    return detached;
}

// The dictionary of a file with that stamp: an empty one for a missing or empty file, none for a file that is
// refused (no regular file, or refused by the reader).
std::shared_ptr<const juce::XmlElement> dictionaryOf(const juce::File& file, const FileStamp& stamp)
{
    if (stamp.kind == FileStamp::Kind::missing || (stamp.kind == FileStamp::Kind::regular && stamp.size == 0))
        return std::make_shared<juce::XmlElement>("dict");
    if (stamp.kind != FileStamp::Kind::regular)
        return {};
    const auto read = RegularFileReader::read(file, StateDocumentLimits::maxBytes + 1);
    if (read.status.failed())
        return {};
    return dictionaryIn({static_cast<const char*>(read.bytes.getData()), read.bytes.getSize()});
}

// A failure that names the file concerned and the system's reason, or another reason.
juce::Result namedFailure(const juce::String& what, const juce::String& path, const juce::String& reason)
{
    return juce::Result::fail(what + path + " (" + reason + ")");
}

// Where a refused entry goes, to keep what may be the user's other keys: a name of its own beside the file,
// one that no entry holds. A link whose target is gone holds its name too: the entry never moves over it.
juce::File asideOf(const juce::File& file)
{
    const auto holdsAnEntry = [](const juce::File& name) { return name.exists() || name.isSymbolicLink(); };
    auto aside = file.getSiblingFile(file.getFileName() + ".unreadable");
    for (auto number = 2; holdsAnEntry(aside); ++number)
        aside = file.getSiblingFile(file.getFileName() + "(" + juce::String(number) + ").unreadable");
    return aside;
}

// The value element that follows <key>name</key> in the dictionary, or null.
const juce::XmlElement* findValue(const juce::XmlElement& dict, const juce::String& name)
{
    for (const auto* child : dict.getChildIterator())
        if (child->hasTagName("key") && child->getAllSubText() == name)
            if (const auto* value = child->getNextElement(); value != nullptr && !value->hasTagName("key"))
                return value;

    return nullptr;
}

void removeEntries(juce::XmlElement& dict, const juce::String& name)
{
    for (auto* child = dict.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->hasTagName("key") && child->getAllSubText() == name)
        {
            if (next != nullptr && !next->hasTagName("key"))
            {
                auto* value = next;
                next = next->getNextElement();
                dict.removeChildElement(value, true);
            }

            dict.removeChildElement(child, true);
        }

        child = next;
    }
}

void setValue(juce::XmlElement& dict, const juce::String& name, const juce::String& value)
{
    removeEntries(dict, name);
    dict.createNewChildElement("key")->addTextElement(name);
    dict.createNewChildElement("string")->addTextElement(value);
}

// Character data as the parser gives it back unchanged: it turns a raw carriage return into a line
// feed, so control characters other than tab and line feed go out as references. Works on the UTF-8
// bytes, as every character it changes is ASCII: a juce::String measures its whole text at each append.
juce::String escapeText(const juce::String& text)
{
    std::string escaped;
    escaped.reserve(text.getNumBytesAsUTF8());

    for (const auto* c = text.toRawUTF8(); *c != 0; ++c)
    {
        const auto byte = static_cast<unsigned char>(*c);

        if (byte == '&')
            escaped += "&amp;";
        else if (byte == '<')
            escaped += "&lt;";
        else if (byte == '>')
            escaped += "&gt;";
        else if (byte < 0x20 && byte != '\n' && byte != '\t')
            escaped += "&#" + std::to_string(byte) + ';';
        else
            escaped += *c;
    }

    return juce::String::fromUTF8(escaped.data(), static_cast<int>(escaped.size()));
}

juce::String toText(const juce::XmlElement& element)
{
    if (element.hasTagName("key") || element.hasTagName("string"))
        return "<" + element.getTagName() + ">" + escapeText(element.getAllSubText()) + "</" +
               element.getTagName() + ">";

    return element.toString(juce::XmlElement::TextFormat().withoutHeader().singleLine());
}

// The file's bytes, gathered in a stream: a juce::String measures its whole text at each append.
juce::MemoryBlock toPlistText(const juce::XmlElement& dict)
{
    juce::MemoryOutputStream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << plistDoctype << "\n<plist version=\"1.0\">\n<dict>\n";

    for (const auto* child : dict.getChildIterator())
        text << "\t" << toText(*child) << "\n";

    text << "</dict>\n</plist>\n";
    return text.getMemoryBlock();
}

// Another writer may create the folder at the same moment.
juce::Result createFolderOf(const juce::File& file)
{
    const auto folder = file.getParentDirectory();
    const auto created = folder.createDirectory();
    return created.wasOk() || folder.isDirectory()
               ? juce::Result::ok()
               : namedFailure("The preferences folder could not be created: ", folder.getFullPathName(),
                              created.getErrorMessage());
}

juce::Result notExamined(const std::string& path, int error)
{
    return namedFailure("The file the preferences link leads to could not be examined: ",
                        Utf8Decoder::decode(path), Utf8Decoder::decode(std::strerror(error)));
}

// The file at a path a juce::File carries byte for byte (a name that is UTF-8).
std::optional<juce::File> fileAt(const std::string& path)
{
    if (!Utf8Decoder::isWellFormed(path))
        return std::nullopt;
    const juce::File file(juce::String::fromUTF8(path.data(), static_cast<int>(path.size())));
    if (file.getFullPathName().toStdString() != path)
        return std::nullopt;
    return file;
}

struct WriteTarget
{
    juce::Result status = juce::Result::ok();
    juce::File file;
    FileStamp stamp;
    std::shared_ptr<const juce::XmlElement> stored; // none when refused
};

// The stamp of a file the write may replace; a failure when the system cannot tell what is there.
WriteTarget examined(const juce::File& file)
{
    const auto stamp = FileStamp::of(file);
    if (stamp.kind == FileStamp::Kind::unexaminable)
        return {namedFailure("The preferences file could not be examined: ", file.getFullPathName(),
                             Utf8Decoder::decode(std::strerror(stamp.error))),
                {},
                {},
                {}};
    return {juce::Result::ok(), file, stamp, {}};
}

// What a write replaces, and what it holds. A link is written through only to a property list or to nothing
// yet; any other path, a link to anything else included, is the preferences file itself: a linked file of
// another kind stays as it is, and the link is set aside (or, leading to an empty file, replaced). A link
// that cannot be followed fails the write and stays.
WriteTarget writeTargetOf(const juce::File& file)
{
    const auto end = LinkEnd::of(file.getFullPathName().toStdString());
    if (end && end->error != 0)
        return {notExamined(end->path, end->error), {}, {}, {}};
    if (const auto linked = end ? fileAt(end->path) : std::nullopt)
    {
        auto target = examined(*linked);
        if (target.status.failed())
            return target;
        // An empty file is no property list: it may be a dotfile that a property list would break.
        const auto empty = target.stamp.kind == FileStamp::Kind::regular && target.stamp.size == 0;
        if (!empty && (target.stored = dictionaryOf(*linked, target.stamp)))
            return target;
    }
    auto target = examined(file);
    if (target.status.wasOk())
        target.stored = dictionaryOf(file, target.stamp);
    return target;
}

// Whether the reader gives back what the write would store: the keys the file held, and the value as given.
juce::Result readsBack(const juce::MemoryBlock& text, const juce::String& name, const juce::String& value)
{
    if (text.getSize() > StateDocumentLimits::maxBytes)
        return juce::Result::fail("it would be larger than the " +
                                  juce::String(StateDocumentLimits::maxBytes) + " bytes its reader takes");
    const auto dict = dictionaryIn({static_cast<const char*>(text.getData()), text.getSize()});
    if (dict == nullptr)
        return juce::Result::fail("its reader would refuse it: more than the " +
                                  juce::String(StateDocumentLimits::maxTreeItems) +
                                  " items it takes, or a text it does not take");
    const auto* stored = findValue(*dict, name);
    if (stored == nullptr || !stored->hasTagName("string") || stored->getAllSubText() != value)
        return juce::Result::fail("the value would not read back as written");
    return juce::Result::ok();
}

// Why the file cannot carry a text, empty when it can. A juce::String made of UTF-16 or UTF-32 may hold a
// surrogate or a value past U+10FFFF, which is not UTF-8. Other XML and property-list
// readers refuse a control character other than tab, line feed and carriage return, and U+FFFE and U+FFFF,
// even written as a reference.
juce::String whyNotStorable(const juce::String& text)
{
    const auto bytes = text.toStdString();
    if (!Utf8Decoder::isWellFormed(bytes))
        return "the text to store is not UTF-8";
    const auto control = std::find_if(
        bytes.begin(), bytes.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
    if (control != bytes.end() || bytes.find("\xEF\xBF\xBE") != std::string::npos ||
        bytes.find("\xEF\xBF\xBF") != std::string::npos)
        return "the text to store holds a character that the file cannot carry";
    return {};
}
} // namespace
} // namespace file_preference_store

using namespace file_preference_store;

FilePreferenceStore::FilePreferenceStore(const juce::File& folderToUse) : folder(folderToUse) {}

juce::File FilePreferenceStore::getUserFolder()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("Preferences");
}

juce::File FilePreferenceStore::getFile(const juce::String& applicationId) const
{
    const auto file = fileOf(applicationId);
    return HomeFolder::refusalOf(file).wasOk() ? file : juce::File();
}

juce::File FilePreferenceStore::fileOf(const juce::String& applicationId) const
{
    return folder.getChildFile(applicationId + ".plist");
}

juce::String FilePreferenceStore::read(const juce::String& applicationId, const juce::String& name)
{
    const auto file = getFile(applicationId);
    if (file == juce::File())
        return {};
    const auto snapshot = current(file);
    if (snapshot.dictionary == nullptr)
        return {};
    const auto* value = findValue(*snapshot.dictionary, name);
    return value != nullptr && value->hasTagName("string") ? value->getAllSubText() : juce::String();
}

FilePreferenceStore::Snapshot FilePreferenceStore::current(const juce::File& file)
{
    const auto stamp = FileStamp::of(file);
    {
        const std::scoped_lock lock(snapshotsMutex);
        if (const auto known = snapshots.find(file.getFullPathName());
            known != snapshots.end() && known->second.stamp == stamp)
            return known->second;
    }
    Snapshot snapshot{stamp, dictionaryOf(file, stamp)};
    remember(file, snapshot);
    return snapshot;
}

void FilePreferenceStore::remember(const juce::File& file, Snapshot snapshot)
{
    const std::scoped_lock lock(snapshotsMutex);
    snapshots.insert_or_assign(file.getFullPathName(), std::move(snapshot));
}

juce::Result FilePreferenceStore::write(const juce::String& applicationId, const juce::String& name,
                                        const juce::String& value)
{
    const auto file = fileOf(applicationId);

    // Nothing is made there, not even the folder or the lock.
    if (const auto refused = HomeFolder::refusalOf(file); refused.failed())
        return namedFailure("The preferences file could not be written: ", file.getFullPathName(),
                            refused.getErrorMessage());

    if (const auto created = createFolderOf(file); created.failed())
        return created;

    const std::scoped_lock processLock(processWriteMutex());
    const PreferenceFileLock fileLock(file, lockTimeoutMs);

    if (fileLock.getStatus().failed())
        return fileLock.getStatus();

    return writeLocked(file, name, value);
}

// Reads the file again whatever this store remembers: another process may have replaced it within the
// precision of the stamp. A text the file could not carry, or a file its reader would refuse, is not written.
juce::Result FilePreferenceStore::writeLocked(const juce::File& file, const juce::String& name,
                                              const juce::String& value)
{
    const auto notWritten = "The preferences file could not be written: ";
    for (const auto* text : {&name, &value})
        if (const auto why = whyNotStorable(*text); why.isNotEmpty())
            return namedFailure(notWritten, file.getFullPathName(), why);

    const auto [status, target, stamp, stored] = writeTargetOf(file);
    if (status.failed())
        return status;
    if (stamp.kind == FileStamp::Kind::folder)
        return juce::Result::fail("The preferences file is a folder: " + file.getFullPathName());

    auto dict = stored != nullptr ? std::make_shared<juce::XmlElement>(*stored)
                                  : std::make_shared<juce::XmlElement>("dict");
    setValue(*dict, name, value);
    const auto text = toPlistText(*dict);
    if (const auto readable = readsBack(text, name, value); readable.failed())
        return namedFailure(notWritten, target.getFullPathName(), readable.getErrorMessage());

    if (const auto created = createFolderOf(target); created.failed())
        return created;

    // The target is the file a link leads to, or the link's own place when the link is not written through.
    const std::string_view bytes{static_cast<const char*>(text.getData()), text.getSize()};
    if (const auto written =
            stored == nullptr
                ? ReplacingFileWriter::writeSettingAside(target, bytes, asideOf(target))
                : ReplacingFileWriter::write(target, bytes, ReplacingFileWriter::AtLink::replaceTheLink);
        written.status.failed())
        return namedFailure(notWritten, target.getFullPathName(), written.status.getErrorMessage());

    remember(file, {FileStamp::of(file), std::move(dict)});
    return juce::Result::ok();
}
