#pragma once

#include <lilv/lilv.h>
#include <lv2/atom/forge.h>
#include <lv2/log/log.h>
#include <lv2/options/options.h>
#include <lv2/state/state.h>
#include <lv2/urid/urid.h>
#include <lv2/worker/worker.h>

#include <cstdarg>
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
    void sendPatchGet();

    // Runs one block of up to the block size with the same input on both main channels; returns the
    // left output.
    std::vector<float> run(const std::vector<float>& input);

    // The values of the patch:Set messages the plugin sent since the last call, by parameter URI.
    std::map<std::string, float> takeParameterValues();

    State saveState();
    void restoreState(const State& state);
    // A state from Turtle text as lilv_state_to_string writes it; null when lilv cannot read it.
    State stateFromTurtle(const std::string& turtle);
    // Saves state as preset uri into a bundle in directory with lilv_state_save (the preset itself in
    // preset.ttl); false when it could not.
    bool savePreset(const State& state, const std::string& uri, const std::string& directory);
    // Reads preset uri of the bundle in directory as jalv reads a preset it lists: the bundle reloaded, the
    // preset's resource loaded, lilv_state_new_from_world.
    State loadPreset(const std::string& uri, const std::string& directory);
    // As jalv restores while the plugin runs: from another thread while no block runs, with the features
    // jalv passes; the next block brings a patch:Get, as jalv asks for the plugin's values after a restore.
    void restoreStateAsJalv(const State& state);

private:
    void connectPorts();
    void startInputSequence();
    void collectOutput();
    LV2_URID map(const char* uri);
    static LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri);
    static const char* unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid);
    static LV2_Worker_Status scheduleWork(LV2_Worker_Schedule_Handle handle, std::uint32_t size,
                                          const void* data);
    static char* makePath(LV2_State_Make_Path_Handle handle, const char* path);
    static int printLog(LV2_Log_Handle handle, LV2_URID type, const char* format, ...);
    static int printLogArguments(LV2_Log_Handle handle, LV2_URID type, const char* format, va_list arguments);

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
    LV2_Worker_Schedule scheduleData{this, &LilvHost::scheduleWork};
    LV2_State_Make_Path makePathData{this, &LilvHost::makePath};
    LV2_Log_Log logData{this, &LilvHost::printLog, &LilvHost::printLogArguments};
    LV2_Feature scheduleFeature{LV2_WORKER__schedule, &scheduleData};
    LV2_Feature makePathFeature{LV2_STATE__makePath, &makePathData};
    LV2_Feature logFeature{LV2_LOG__log, &logData};
    std::string stateDirectory;

    std::vector<std::vector<float>> audio;
    std::vector<bool> isAudioInput;
    int firstAudioOutput = -1;
    std::vector<float> controls;
    std::vector<std::uint64_t> atomIn, atomOut;
    LV2_Atom_Forge forge{};
    LV2_Atom_Forge_Frame sequenceFrame{};
    std::map<std::string, float> parameterValues;
};
