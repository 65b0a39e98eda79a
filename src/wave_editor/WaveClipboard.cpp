/*
 * Shares a copied wave through a JSON file. store copies the wave into the held model and writes
 * the file. isEmpty reparses the file only when its modification time passes the last one seen,
 * and loads valid points into the held model. Points from a file with another wave size are
 * rescaled.
 */
#include "wave_editor/WaveClipboard.h"

#include "services/HomeFolder.h"
#include "services/JsonNestingGuard.h"
#include "services/RegularFileReader.h"
#include "services/StateDocumentLimits.h"

#include <sys/stat.h>

#include <algorithm>

namespace
{
// JSON numbers without fraction and exponent that fit in 32 bits are the parser's ints.
bool isIntegerIn(juce::var const& value, int low, int high)
{
    // isInt excludes doubles and 64-bit values, so 3.0 fails, and so does any value beyond 32
    // bits.
    return value.isInt() && static_cast<int>(value) >= low && static_cast<int>(value) <= high;
}

std::optional<WavePoint> pointFrom(juce::var const& element, int size)
{
    if (element.getDynamicObject() == nullptr)
        return std::nullopt;
    auto const& x = element["x"];
    auto const& y = element["y"];
    auto const& f = element["f"];
    // x may equal size, the wave's end; f must be 1 to 3.
    if (!isIntegerIn(x, 0, size) || !(y.isInt() || y.isDouble()) || !isIntegerIn(f, 1, 3))
        return std::nullopt;
    auto const value = static_cast<float>(static_cast<double>(y));
    // Written negated so that a NaN level is refused too.
    if (!(value >= -1.0f && value <= 1.0f))
        return std::nullopt;
    auto time = static_cast<int>(x);
    // Scaled in unsigned 32-bit arithmetic: x 1024 of size 2048 lands at half of waveSize, capped
    // at waveSize.
    if (size != WaveClipboard::waveSize)
        time = static_cast<int>(std::min(static_cast<std::uint32_t>(time) * WaveClipboard::waveSize /
                                             static_cast<std::uint32_t>(size),
                                         static_cast<std::uint32_t>(WaveClipboard::waveSize)));
    return WavePoint{time, value, static_cast<int>(f)};
}
} // namespace

WaveClipboard::WaveClipboard() : WaveClipboard(defaultFile()) {}

WaveClipboard::WaveClipboard(juce::File clipboardFile) : file(std::move(clipboardFile)) {}

WaveClipboard::~WaveClipboard() = default;

juce::File WaveClipboard::defaultFile()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("Morvane/WaveClipboard.json");
}

bool WaveClipboard::isEmpty()
{
    if (file == juce::File() || HomeFolder::refusalOf(file).failed() || !file.existsAsFile())
    {
        // Reset to 0, so a file that reappears later is read again whatever its time.
        valid = false;
        lastModificationTime = 0;
        return true;
    }
    auto const time = readModificationTime();
    // Unchanged since the last look, so the earlier verdict stands without reading.
    if (time <= lastModificationTime)
        return !valid;
    // Recorded before reading, so that a refused file is not read again until it changes.
    lastModificationTime = time;
    auto const points = parse(readBounded());
    // A points array with no usable element still counts, as an empty wave.
    valid = points.has_value();
    if (valid)
        take(*points);
    return !valid;
}

ReplacingFileWriter::Written WaveClipboard::store(WaveStateModel const& copied)
{
    auto& modifier = wave.getDirectModifier();
    // The held model takes the copy, then loses its selection.
    modifier.assignFrom(copied, StateUpdateContext{});
    modifier.setSelection(nullptr, StateUpdateContext{});
    auto const written = write(toJson(wave.getData()->points));
    // Taking the written file's time keeps the next isEmpty from rereading this write.
    lastModificationTime = readModificationTime();
    valid = true;
    return written;
}

juce::String WaveClipboard::toJson(WaveStateModel::Points const& points)
{
    juce::Array<juce::var> list;
    for (auto const& point : points)
    {
        // Each object goes into a var, which owns it by reference count.
        auto* object = new juce::DynamicObject();
        object->setProperty("x", point->x);
        object->setProperty("y", static_cast<double>(point->y));
        object->setProperty("f", point->factor);
        list.add(juce::var(object));
    }
    auto* root = new juce::DynamicObject();
    root->setProperty("version", version);
    root->setProperty("waveSize", waveSize);
    root->setProperty("points", list);
    return juce::JSON::toString(juce::var(root));
}

std::optional<std::vector<WavePoint>> WaveClipboard::parse(juce::String const& text)
{
    juce::var root;
    // Cheap checks come first: size, then nesting depth before the parser runs. Then the version
    // must equal version exactly, and waveSize must be 1 to maxWaveSize.
    if (static_cast<juce::int64>(text.getNumBytesAsUTF8()) > maxFileSize ||
        !JsonNestingGuard::admits(text, StateDocumentLimits::maxTreeDepth) ||
        juce::JSON::parse(text, root).failed() || root.getDynamicObject() == nullptr ||
        !isIntegerIn(root["version"], version, version) || !isIntegerIn(root["waveSize"], 1, maxWaveSize) ||
        !root["points"].isArray())
        return std::nullopt;
    int const size = root["waveSize"];
    auto const& elements = *root["points"].getArray();
    std::vector<WavePoint> points;
    // Elements past maxPoints are ignored and bad ones are skipped, without failing the whole
    // file.
    for (int i = 0; i < std::min(elements.size(), maxPoints); ++i)
        if (auto const point = pointFrom(elements.getReference(i), size))
            points.push_back(*point);
    // Stable, so points that share a time keep the file's order.
    std::stable_sort(points.begin(), points.end(),
                     [](WavePoint const& a, WavePoint const& b) { return a.x < b.x; });
    return points;
}

// The file's text, or an empty one (refused as JSON) when it is larger than the limit or no regular file.
juce::String WaveClipboard::readBounded() const
{
    // One byte past the limit is requested, so an oversized file shows up in the size read.
    auto const read = RegularFileReader::read(file, static_cast<std::size_t>(maxFileSize) + 1);
    if (read.status.failed() || read.bytes.getSize() > static_cast<std::size_t>(maxFileSize))
        return {};
    return juce::String::createStringFromData(read.bytes.getData(), static_cast<int>(read.bytes.getSize()));
}

// JUCE reads modification times in whole seconds on Linux; two copies within a second must differ.
juce::int64 WaveClipboard::readModificationTime() const
{
    struct stat status
    {
    };
    if (::stat(file.getFullPathName().toRawUTF8(), &status) != 0)
        return 0;
    // 12 s and 345678901 ns give 12345 ms; a failed stat gives 0, so isEmpty keeps its last
    // answer.
    return static_cast<juce::int64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

// The written file takes the old one's place whole, so no reader sees half a file; a failure keeps its
// reason. Nothing is made in a home that is not the user's.
ReplacingFileWriter::Written WaveClipboard::write(juce::String const& text) const
{
    if (auto const refused = HomeFolder::refusalOf(file); refused.failed())
        return {refused, file};
    // createDirectory also makes missing parents and succeeds when the folder already exists.
    if (auto const folder = file.getParentDirectory().createDirectory(); folder.failed())
        return {folder, file};
    return ReplacingFileWriter::write(file, {text.toRawUTF8(), text.getNumBytesAsUTF8()});
}

void WaveClipboard::take(std::vector<WavePoint> const& points)
{
    // Built point by point in a scratch model, then assigned to the held wave in one step.
    WaveStateModel scratch;
    for (auto const& point : points)
        scratch.getDirectModifier().addPoint(point, StateUpdateContext{});
    wave.getDirectModifier().assignFrom(scratch, StateUpdateContext{});
}
