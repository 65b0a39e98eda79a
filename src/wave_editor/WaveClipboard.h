#pragma once

#include "services/ReplacingFileWriter.h"
#include "shell/Service.h"
#include "state/WaveStateModel.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// One instance's wave clipboard: the copied wave in memory, mirrored in a JSON file in the user's
// application-data folder so that another instance, host or session can paste it. The file is read
// again only when its modification time is later than the one last seen. In a home that is not the user's
// (HomeFolder) nothing is read or written.
class WaveClipboard : public Service
{
public:
    static constexpr int version = 1;
    static constexpr int waveSize = 8192;
    static constexpr int maxWaveSize = 65536;
    // Only this many elements of "points" are looked at.
    static constexpr int maxPoints = 10;
    // A larger file or text is refused: ten points take well under a kilobyte, and the menu must open at
    // once (the parser takes time growing with the square of an object's members).
    static constexpr juce::int64 maxFileSize = 1 << 16;

    // "Morvane/WaveClipboard.json" in the user's application-data folder.
    WaveClipboard();
    explicit WaveClipboard(juce::File clipboardFile);
    ~WaveClipboard() override;

    static juce::File defaultFile();

    // Reads the file when it changed since it was last seen; true when there is nothing to paste.
    bool isEmpty();
    // Takes the wave's points (without its selection) and writes the file (through a link, the file it leads
    // to), creating its folder when missing. The wave is taken also when writing fails; the result then tells
    // why and names the file it could not write.
    ReplacingFileWriter::Written store(WaveStateModel const& copied);

    // The wave that paste takes.
    WaveStateModel const& getWave() const { return wave; }
    juce::File const& getFile() const { return file; }

    // The file's text for these points: {"version", "waveSize", "points": [{"x", "y", "f"}]}.
    static juce::String toJson(WaveStateModel::Points const& points);
    // The points a file's text holds in ascending x (equal x in file order), or nothing when the text
    // is refused as a whole (also when nested deeper than the parser's stack allows).
    static std::optional<std::vector<WavePoint>> parse(juce::String const& text);

private:
    // Milliseconds since 1970 with the file system's precision; 0 when the status cannot be read.
    juce::int64 readModificationTime() const;
    juce::String readBounded() const;
    ReplacingFileWriter::Written write(juce::String const& text) const;
    void take(std::vector<WavePoint> const& points);

    juce::File const file;
    juce::int64 lastModificationTime = 0;
    bool valid = false;
    WaveStateModel wave;
};
