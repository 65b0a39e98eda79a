#pragma once

#include <lilv/lilv.h>
#include <lv2/atom/forge.h>
#include <lv2/options/options.h>
#include <lv2/urid/urid.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// An LV2 host on lilv, as Ardour and jalv are: it maps URIDs, offers the options and bounded block
// length features, connects every port, sends atom events (time positions, patch:Set) into the
// plugin's control input and reads the patch:Set messages of its output. It runs one instance at a
// time; states are saved and restored through lilv's state interface.
class LilvHost
{
public:
    // A position in 4/4 as jalv and Ardour send it (bar and beat in the bar), and with time:beat (the
    // running beat, which some other hosts add) when withBeat is set.
    struct TimePosition
    {
        std::int64_t frame = 0;
        float speed = 1.0f;
        double beat = 0.0;
        float bpm = 120.0f;
        bool withBeat = false;
    };

    struct StateDeleter
    {
        void operator()(LilvState* state) const { lilv_state_free(state); }
    };
    using State = std::unique_ptr<LilvState, StateDeleter>;

    // The width of the block-length options (atom:Int): 4 bytes as the atom is, or 8 as Audacity 3.2 passes
    // them.
    enum class IntegerOptionBytes
    {
        four,
        eight
    };

    // Loads the bundle in bundleDirectory only, so that installed copies elsewhere cannot stand in for it.
    LilvHost(const std::string& bundleDirectory, const std::string& pluginUri, double sampleRate,
             int blockSize, IntegerOptionBytes optionBytes = IntegerOptionBytes::four);
    ~LilvHost();
    LilvHost(const LilvHost&) = delete;
    LilvHost& operator=(const LilvHost&) = delete;

    bool hasPlugin() const { return plugin != nullptr; }
    // A fresh instance in place of the current one.
    bool instantiate();

    // Queued for the next block.
    void sendPosition(const TimePosition& position);
    void sendParameter(const std::string& parameterUri, float value);

    // Runs one block of up to the block size with the same input on both main channels; returns the
    // left output.
    std::vector<float> run(const std::vector<float>& input);

    // The values of the patch:Set messages the plugin sent since the last call, by parameter URI.
    std::map<std::string, float> takeParameterValues();

    State saveState();
    void restoreState(const State& state);

private:
    void connectPorts();
    void startInputSequence();
    void collectOutput();
    LV2_URID map(const char* uri);
    static LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri);
    static const char* unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid);

    std::string pluginUri;
    double sampleRate;
    int blockSize;
    LilvWorld* world = nullptr;
    const LilvPlugin* plugin = nullptr;
    LilvInstance* instance = nullptr;

    // The plugin may map from its own threads.
    std::mutex urisLock;
    std::deque<std::string> uris;
    LV2_URID_Map mapData{this, &LilvHost::mapUri};
    LV2_URID_Unmap unmapData{this, &LilvHost::unmapUrid};
    std::int32_t blockLength = 0;
    std::int64_t wideBlockLength = 0;
    std::vector<LV2_Options_Option> options;
    LV2_Feature mapFeature{LV2_URID__map, &mapData};
    LV2_Feature unmapFeature{LV2_URID__unmap, &unmapData};
    LV2_Feature optionsFeature{};
    LV2_Feature boundedBlockFeature{"http://lv2plug.in/ns/ext/buf-size#boundedBlockLength", nullptr};
    std::vector<const LV2_Feature*> features;

    std::vector<std::vector<float>> audio;
    std::vector<bool> isAudioInput;
    int firstAudioOutput = -1;
    std::vector<float> controls;
    std::vector<std::uint64_t> atomIn, atomOut;
    LV2_Atom_Forge forge{};
    LV2_Atom_Forge_Frame sequenceFrame{};
    std::map<std::string, float> parameterValues;
};
