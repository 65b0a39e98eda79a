// Writes a preset of the built LV2 as hosts on lilv save one (lilv_state_save): the plugin instantiated, its
// parameters set through patch:Set, its state saved as a preset bundle.
// Usage: TovrelLv2PresetWriter <bundle directory> <preset uri> [<parameter uri>=<value>]...
#include "host/lilv/LilvHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <bundle directory> <preset uri> [<parameter uri>=<value>]...\n",
                     argv[0]);
        return 2;
    }
    LilvHost host(TOVREL_LV2_BUNDLE, TOVREL_LV2_URI, 48000.0, 512);
    if (!host.instantiate())
    {
        std::fprintf(stderr, "the plugin in %s did not load\n", TOVREL_LV2_BUNDLE);
        return 1;
    }
    for (int i = 3; i < argc; ++i)
    {
        const std::string assignment = argv[i];
        const auto equals = assignment.rfind('=');
        if (equals == std::string::npos)
            return 2;
        host.sendParameter(assignment.substr(0, equals),
                           std::strtof(assignment.c_str() + equals + 1, nullptr));
    }
    host.run(std::vector<float>(512, 0.0f));
    if (!host.savePreset(host.saveState(), argv[2], argv[1]))
    {
        std::fprintf(stderr, "the preset could not be saved\n");
        return 1;
    }
    return 0;
}
