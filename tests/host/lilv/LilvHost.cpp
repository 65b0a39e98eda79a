/*
 * Hosts one LV2 plugin for tests. The constructor loads only the given bundle and sets up URID
 * mapping and the block-length options. instantiate frees any old instance, wires every port to
 * buffers owned by this object, activates the plugin and opens an atom sequence in atomIn. The
 * send calls append events to that open sequence, so they must come after instantiate and reach
 * the plugin on the next run. run closes the sequence, runs the plugin, gathers its patch:Set
 * replies into parameterValues and reopens an empty sequence; the state calls wrap lilv's state
 * API.
 */
#include "LilvHost.h"

#include <lv2/atom/util.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/patch/patch.h>
#include <lv2/state/state.h>
#include <lv2/time/time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace
{
// Both atom buffers are vectors of uint64_t, so they start 8-byte aligned as atoms require.
constexpr std::size_t atomBufferBytes = 64 * 1024;

// Frees the lilv node when the scope ends; copying is deleted so a node is never freed twice.
struct Node
{
    explicit Node(LilvNode* newNode) : node(newNode) {}
    ~Node() { lilv_node_free(node); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    LilvNode* node;
};

// Makes and frees a class node on each call, so repeated checks leave no nodes behind.
bool portIs(const LilvPlugin* plugin, const LilvPort* port, LilvWorld* world, const char* classUri)
{
    const Node portClass(lilv_new_uri(world, classUri));
    return lilv_port_is_a(plugin, port, portClass.node);
}

// For example, "/tmp/b" becomes "/tmp/b/"; lilv takes a bundle as a directory URI ending in a
// slash.
std::string asBundlePath(const std::string& directory)
{
    return directory.back() == '/' ? directory : directory + "/";
}
} // namespace

// Both length fields get the block size, so the option reads the same number at either width.
LilvHost::LilvHost(const std::string& bundleDirectory, const std::string& uri, double rate, int size,
                   IntegerOptionBytes optionBytes)
    : pluginUri(uri), sampleRate(rate), blockSize(size), world(lilv_world_new()), blockLength(size),
      wideBlockLength(size)
{
    const Node bundle(lilv_new_file_uri(world, nullptr, asBundlePath(bundleDirectory).c_str()));
    lilv_world_load_bundle(world, bundle.node);
    const Node pluginNode(lilv_new_uri(world, pluginUri.c_str()));
    plugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world), pluginNode.node);

    // The options point into this object's own members, which is why LilvHost cannot be copied: a
    // copy would still point at the old fields. With eight, each option is 8 bytes wide and points
    // at the int64 field.
    const bool wide = optionBytes == IntegerOptionBytes::eight;
    const auto lengthBytes = static_cast<std::uint32_t>(wide ? sizeof(wideBlockLength) : sizeof(blockLength));
    const void* length = wide ? static_cast<const void*>(&wideBlockLength) : &blockLength;
    for (const char* key :
         {LV2_BUF_SIZE__maxBlockLength, LV2_BUF_SIZE__minBlockLength, LV2_BUF_SIZE__nominalBlockLength})
        options.push_back({LV2_OPTIONS_INSTANCE, 0, map(key), lengthBytes, map(LV2_ATOM__Int), length});
    // An all-zero entry ends the options array.
    options.push_back({LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr});
    optionsFeature = {LV2_OPTIONS__options, options.data()};
    // Null-terminated; the schedule, makePath and log features are passed only by
    // restoreStateAsJalv.
    features = {&mapFeature, &unmapFeature, &optionsFeature, &boundedBlockFeature, nullptr};
    lv2_atom_forge_init(&forge, &mapData);
    atomIn.resize(atomBufferBytes / sizeof(std::uint64_t));
    atomOut.resize(atomBufferBytes / sizeof(std::uint64_t));
}

LilvHost::~LilvHost()
{
    if (instance != nullptr)
        lilv_instance_free(instance);
    lilv_world_free(world);
}

// Returns false when the bundle held no plugin with this URI or lilv could not instantiate it. Any
// earlier instance is freed either way.
bool LilvHost::instantiate()
{
    if (instance != nullptr)
        lilv_instance_free(instance);
    instance = plugin != nullptr ? lilv_plugin_instantiate(plugin, sampleRate, features.data()) : nullptr;
    if (instance == nullptr)
        return false;
    connectPorts();
    lilv_instance_activate(instance);
    // Opening the sequence here lets events sent before the first run be queued.
    startInputSequence();
    return true;
}

void LilvHost::connectPorts()
{
    const auto numPorts = lilv_plugin_get_num_ports(plugin);
    // Buffers are rebuilt on each instantiate. Ports without a default read NaN from lilv, so 0 is
    // used for them.
    audio.assign(numPorts, std::vector<float>(static_cast<std::size_t>(blockSize), 0.0f));
    isAudioInput.assign(numPorts, false);
    controls.assign(numPorts, 0.0f);
    std::vector<float> defaults(numPorts, 0.0f);
    lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, defaults.data());
    firstAudioOutput = -1;
    for (std::uint32_t i = 0; i < numPorts; ++i)
    {
        const auto* port = lilv_plugin_get_port_by_index(plugin, i);
        const bool input = portIs(plugin, port, world, LV2_CORE__InputPort);
        if (portIs(plugin, port, world, LV2_CORE__AudioPort))
        {
            isAudioInput[i] = input;
            if (!input && firstAudioOutput < 0)
                firstAudioOutput = static_cast<int>(i);
            lilv_instance_connect_port(instance, i, audio[i].data());
        }
        else if (portIs(plugin, port, world, LV2_ATOM__AtomPort))
        {
            // Every atom input port shares atomIn and every atom output port shares atomOut.
            lilv_instance_connect_port(instance, i, input ? atomIn.data() : atomOut.data());
        }
        else
        {
            controls[i] = std::isnan(defaults[i]) ? 0.0f : defaults[i];
            lilv_instance_connect_port(instance, i, &controls[i]);
        }
    }
}

void LilvHost::startInputSequence()
{
    // Restarts writing at the buffer's start, dropping anything written earlier. The sequence head
    // stays open in sequenceFrame until run pops it.
    lv2_atom_forge_set_buffer(&forge, reinterpret_cast<std::uint8_t*>(atomIn.data()), atomBufferBytes);
    lv2_atom_forge_sequence_head(&forge, &sequenceFrame, 0);
}

void LilvHost::sendPosition(const TimePosition& position)
{
    // Each event sits at frame 0 of the next block.
    lv2_atom_forge_frame_time(&forge, 0);
    LV2_Atom_Forge_Frame object;
    lv2_atom_forge_object(&forge, &object, 0, map(LV2_TIME__Position));
    lv2_atom_forge_key(&forge, map(LV2_TIME__frame));
    lv2_atom_forge_long(&forge, position.frame);
    lv2_atom_forge_key(&forge, map(LV2_TIME__speed));
    lv2_atom_forge_float(&forge, position.speed);
    // A beat that is no number has no bar: only time:beat can carry it.
    if (std::isfinite(position.beat))
    {
        // Derives bar and beat-in-bar in 4/4. For example, beat 9.5 gives bar 2 and barBeat 1.5.
        lv2_atom_forge_key(&forge, map(LV2_TIME__bar));
        lv2_atom_forge_long(&forge, static_cast<std::int64_t>(position.beat / 4.0));
        lv2_atom_forge_key(&forge, map(LV2_TIME__barBeat));
        lv2_atom_forge_float(&forge,
                             static_cast<float>(position.beat - 4.0 * std::floor(position.beat / 4.0)));
    }
    // time:beat is added only when withBeat is set, and it is sent as given, even when it is not
    // finite.
    if (position.withBeat)
    {
        lv2_atom_forge_key(&forge, map(LV2_TIME__beat));
        lv2_atom_forge_double(&forge, position.beat);
    }
    lv2_atom_forge_key(&forge, map(LV2_TIME__beatUnit));
    lv2_atom_forge_int(&forge, 4);
    lv2_atom_forge_key(&forge, map(LV2_TIME__beatsPerBar));
    lv2_atom_forge_float(&forge, 4.0f);
    lv2_atom_forge_key(&forge, map(LV2_TIME__beatsPerMinute));
    lv2_atom_forge_float(&forge, position.bpm);
    lv2_atom_forge_pop(&forge, &object);
}

void LilvHost::sendPatchGet()
{
    lv2_atom_forge_frame_time(&forge, 0);
    LV2_Atom_Forge_Frame object;
    lv2_atom_forge_object(&forge, &object, 0, map(LV2_PATCH__Get));
    lv2_atom_forge_pop(&forge, &object);
}

// A patch:Set whose property is the mapped parameter URI; the float is sent unchanged, NaN and
// infinities included.
void LilvHost::sendParameter(const std::string& parameterUri, float value)
{
    lv2_atom_forge_frame_time(&forge, 0);
    LV2_Atom_Forge_Frame object;
    lv2_atom_forge_object(&forge, &object, 0, map(LV2_PATCH__Set));
    lv2_atom_forge_key(&forge, map(LV2_PATCH__property));
    lv2_atom_forge_urid(&forge, map(parameterUri.c_str()));
    lv2_atom_forge_key(&forge, map(LV2_PATCH__value));
    lv2_atom_forge_float(&forge, value);
    lv2_atom_forge_pop(&forge, &object);
}

std::vector<float> LilvHost::run(const std::vector<float>& input)
{
    // A shorter input runs a shorter block: 480 samples with a block size of 512 run and return
    // 480 frames.
    const auto n = std::min(input.size(), static_cast<std::size_t>(blockSize));
    int mainInputs = 0;
    for (std::size_t i = 0; i < audio.size(); ++i)
        if (isAudioInput[i])
        {
            // Main input left and right; the sidechain stays silent.
            if (mainInputs++ < 2)
                std::copy_n(input.begin(), n, audio[i].begin());
            else
                std::fill(audio[i].begin(), audio[i].end(), 0.0f);
        }
    // Closing the sequence makes its size cover every event queued since the last run.
    lv2_atom_forge_pop(&forge, &sequenceFrame);
    auto* output = reinterpret_cast<LV2_Atom_Sequence*>(atomOut.data());
    // Tells the plugin how much room the output buffer has; the plugin overwrites it with its own
    // sequence.
    output->atom.type = map(LV2_ATOM__Chunk);
    output->atom.size = static_cast<std::uint32_t>(atomBufferBytes - sizeof(LV2_Atom));
    lilv_instance_run(instance, static_cast<std::uint32_t>(n));
    collectOutput();
    // Reopens an empty input sequence, so an event sent once reaches only one block.
    startInputSequence();
    // Returns the samples of the first audio output port.
    const auto& left = audio[static_cast<std::size_t>(firstAudioOutput)];
    return {left.begin(), left.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Keeps only patch:Set objects whose property is a URID and whose value is a Float. A later value
// for the same URI replaces an earlier one.
void LilvHost::collectOutput()
{
    const auto* sequence = reinterpret_cast<const LV2_Atom_Sequence*>(atomOut.data());
    // When the plugin wrote no sequence, the buffer still holds the Chunk header set in run.
    if (sequence->atom.type != map(LV2_ATOM__Sequence))
        return;
    LV2_ATOM_SEQUENCE_FOREACH(sequence, event)
    {
        if (event->body.type != map(LV2_ATOM__Object))
            continue;
        const auto* object = reinterpret_cast<const LV2_Atom_Object*>(&event->body);
        if (object->body.otype != map(LV2_PATCH__Set))
            continue;
        const LV2_Atom* property = nullptr;
        const LV2_Atom* value = nullptr;
        lv2_atom_object_get(object, map(LV2_PATCH__property), &property, map(LV2_PATCH__value), &value, 0);
        if (property == nullptr || value == nullptr || property->type != map(LV2_ATOM__URID) ||
            value->type != map(LV2_ATOM__Float))
            continue;
        const auto urid = reinterpret_cast<const LV2_Atom_URID*>(property)->body;
        parameterValues[unmapUrid(this, urid)] = reinterpret_cast<const LV2_Atom_Float*>(value)->body;
    }
}

std::map<std::string, float> LilvHost::takeParameterValues()
{
    // Hands back the collected values and leaves the map empty.
    return std::exchange(parameterValues, {});
}

LilvHost::State LilvHost::saveState()
{
    // No directories are given, so only POD, portable values can be stored. State frees the result
    // with lilv_state_free.
    return State(lilv_state_new_from_instance(plugin, instance, &mapData, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE,
                                              features.data()));
}

void LilvHost::restoreState(const State& state)
{
    // No port setter is passed, so the control ports keep their values and only the state
    // interface restores.
    lilv_state_restore(state.get(), instance, nullptr, nullptr, 0, features.data());
}

LilvHost::State LilvHost::stateFromTurtle(const std::string& turtle)
{
    return State(lilv_state_new_from_string(world, &mapData, turtle.c_str()));
}

bool LilvHost::savePreset(const State& state, const std::string& uri, const std::string& directory)
{
    return lilv_state_save(world, &mapData, &unmapData, state.get(), uri.c_str(),
                           asBundlePath(directory).c_str(), "preset.ttl") == 0;
}

LilvHost::State LilvHost::loadPreset(const std::string& uri, const std::string& directory)
{
    const Node bundle(lilv_new_file_uri(world, nullptr, asBundlePath(directory).c_str()));
    // Unloading first makes lilv read the files on disk again instead of keeping what it loaded
    // before.
    lilv_world_unload_bundle(world, bundle.node);
    lilv_world_load_bundle(world, bundle.node);
    const Node preset(lilv_new_uri(world, uri.c_str()));
    lilv_world_unload_resource(world, preset.node);
    lilv_world_load_resource(world, preset.node);
    // Kept for makePath, which builds file paths under this directory.
    stateDirectory = directory;
    return State(lilv_state_new_from_world(world, &mapData, preset.node));
}

void LilvHost::restoreStateAsJalv(const State& state)
{
    const LV2_Feature* stateFeatures[]{&mapFeature, &unmapFeature,   &makePathFeature, &scheduleFeature,
                                       &logFeature, &optionsFeature, nullptr};
    // stateFeatures lives on this stack frame, so the thread captures it by reference and is
    // joined before the frame ends. Joining also means the restore never overlaps a run and
    // finishes before the patch:Get is queued.
    std::thread restoring([&]
                          { lilv_state_restore(state.get(), instance, nullptr, nullptr, 0, stateFeatures); });
    restoring.join();
    sendPatchGet();
}

// The plugin has no worker: jalv's schedule then runs nothing either.
LV2_Worker_Status LilvHost::scheduleWork(LV2_Worker_Schedule_Handle, std::uint32_t, const void*)
{
    return LV2_WORKER_ERR_UNKNOWN;
}

char* LilvHost::makePath(LV2_State_Make_Path_Handle handle, const char* path)
{
    const auto& host = *static_cast<LilvHost*>(handle);
    // Joins stateDirectory and path; strdup allocates with malloc, and the caller frees the copy.
    return strdup((host.stateDirectory + "/" + path).c_str());
}

// Forwards its variadic arguments to printLogArguments, which ignores the type and prints to
// stderr.
int LilvHost::printLog(LV2_Log_Handle handle, LV2_URID type, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const auto printed = printLogArguments(handle, type, format, arguments);
    va_end(arguments);
    return printed;
}

int LilvHost::printLogArguments(LV2_Log_Handle, LV2_URID, const char* format, va_list arguments)
{
    return std::vfprintf(stderr, format, arguments);
}

LV2_URID LilvHost::map(const char* uri)
{
    return mapUri(this, uri);
}

// Linear search under the lock. A URID is the index plus one, so 0 is never returned: first "a"
// gives 1, then "b" gives 2, and "a" again gives 1. A deque keeps earlier strings in place when
// more are appended, so pointers returned by unmapUrid stay valid.
LV2_URID LilvHost::mapUri(LV2_URID_Map_Handle handle, const char* uri)
{
    auto& host = *static_cast<LilvHost*>(handle);
    const std::lock_guard lock(host.urisLock);
    const auto found = std::find(host.uris.begin(), host.uris.end(), uri);
    if (found != host.uris.end())
        return static_cast<LV2_URID>(found - host.uris.begin() + 1);
    host.uris.emplace_back(uri);
    return static_cast<LV2_URID>(host.uris.size());
}

const char* LilvHost::unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid)
{
    auto& host = *static_cast<LilvHost*>(handle);
    const std::lock_guard lock(host.urisLock);
    // Any URID outside 1 to the number of mapped URIs gives null.
    return urid >= 1 && urid <= host.uris.size() ? host.uris[urid - 1].c_str() : nullptr;
}
