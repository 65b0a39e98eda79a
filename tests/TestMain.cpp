#include "services/MemoryPreferenceStore.h"
#include "support/JuceTestEnvironment.h"

int main(int argc, char** argv)
{
    // No test touches the user's own preferences.
    return JuceTestEnvironment::run(
        argc, argv, [] { PreferenceStore::exchangeCurrent(std::make_shared<MemoryPreferenceStore>()); });
}
