#include "services/FilePreferenceStore.h"

#include "services/GuardedXmlDocument.h"
#include "services/StateDocumentLimits.h"

#include <mutex>

namespace
{
constexpr int lockTimeoutMs = 5000;

const char* const plistDoctype = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";

// Threads of this process take turns before the file lock: the system's record locks belong to
// the whole process, so they cannot keep two threads apart.
std::mutex& processWriteMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Blank text between elements is layout; blank text inside a value is kept as stored.
void removeLayoutText(juce::XmlElement& element)
{
    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->isTextElement())
            element.removeChildElement(child, true);

        child = next;
    }
}

// The file's text, when it is no larger than a stored document may be.
std::string readBounded(const juce::File& file)
{
    juce::FileInputStream stream(file);
    juce::MemoryBlock bytes;
    if (stream.openedOk())
        stream.readIntoMemoryBlock(bytes, static_cast<ssize_t>(StateDocumentLimits::maxBytes + 1));
    return {static_cast<const char*>(bytes.getData()), bytes.getSize()};
}

// The dictionary of the file's property list; an absent, unreadable or refused file counts as an empty one.
std::unique_ptr<juce::XmlElement> loadDictionary(const juce::File& file)
{
    if (file.existsAsFile())
    {
        const auto plist = GuardedXmlDocument::parse(readBounded(file), GuardedXmlDocument::BlankText::kept);

        if (plist != nullptr && plist->hasTagName("plist"))
        {
            if (auto* dict = plist->getChildByName("dict"))
            {
                plist->removeChildElement(dict, false);
                std::unique_ptr<juce::XmlElement> detached(dict);
                removeLayoutText(*detached);
                return detached;
            }
        }
    }

    return std::make_unique<juce::XmlElement>("dict");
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
// feed, so control characters other than tab and line feed go out as references.
juce::String escapeText(const juce::String& text)
{
    juce::String escaped;
    escaped.preallocateBytes(text.getNumBytesAsUTF8());

    for (const auto character : text)
    {
        if (character == '&')
            escaped << "&amp;";
        else if (character == '<')
            escaped << "&lt;";
        else if (character == '>')
            escaped << "&gt;";
        else if (character < 0x20 && character != '\n' && character != '\t')
            escaped << "&#" << static_cast<int>(character) << ';';
        else
            escaped += character;
    }

    return escaped;
}

juce::String toText(const juce::XmlElement& element)
{
    if (element.hasTagName("key") || element.hasTagName("string"))
        return "<" + element.getTagName() + ">" + escapeText(element.getAllSubText()) + "</" +
               element.getTagName() + ">";

    return element.toString(juce::XmlElement::TextFormat().withoutHeader().singleLine());
}

juce::String toPlistText(const juce::XmlElement& dict)
{
    juce::String text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << plistDoctype << "\n<plist version=\"1.0\">\n<dict>\n";

    for (const auto* child : dict.getChildIterator())
        text << "\t" << toText(*child) << "\n";

    return text + "</dict>\n</plist>\n";
}
} // namespace

FilePreferenceStore::FilePreferenceStore(const juce::File& folderToUse) : folder(folderToUse) {}

juce::File FilePreferenceStore::getUserFolder()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("Preferences");
}

juce::File FilePreferenceStore::getFile(const juce::String& applicationId) const
{
    return folder.getChildFile(applicationId + ".plist");
}

juce::String FilePreferenceStore::read(const juce::String& applicationId, const juce::String& name)
{
    const auto dict = loadDictionary(getFile(applicationId));
    const auto* value = findValue(*dict, name);
    return value != nullptr && value->hasTagName("string") ? value->getAllSubText() : juce::String();
}

juce::Result FilePreferenceStore::write(const juce::String& applicationId, const juce::String& name,
                                        const juce::String& value)
{
    const auto file = getFile(applicationId);
    const std::scoped_lock processLock(processWriteMutex());
    juce::InterProcessLock fileLock("TovrelPreferences_" +
                                    juce::String::toHexString(file.getFullPathName().hashCode64()));

    if (!fileLock.enter(lockTimeoutMs))
        return juce::Result::fail("The preferences file is locked by another program: " +
                                  file.getFullPathName());

    const auto result = writeLocked(file, name, value);
    fileLock.exit();
    return result;
}

juce::Result FilePreferenceStore::writeLocked(const juce::File& file, const juce::String& name,
                                              const juce::String& value)
{
    const auto dict = loadDictionary(file);
    setValue(*dict, name, value);

    if (const auto created = file.getParentDirectory().createDirectory(); created.failed())
        return juce::Result::fail("The preferences folder could not be created: " +
                                  created.getErrorMessage());

    const auto text = toPlistText(*dict);
    juce::TemporaryFile temporary(file);

    if (!temporary.getFile().replaceWithData(text.toRawUTF8(), text.getNumBytesAsUTF8()) ||
        !temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail("The preferences file could not be written: " + file.getFullPathName());

    return juce::Result::ok();
}
