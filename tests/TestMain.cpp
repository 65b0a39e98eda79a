#include "services/MemoryPreferenceStore.h"
#include "support/JuceTestEnvironment.h"
#include "ui/services/EmbeddedFontLookAndFeel.h"

int main(int argc, char** argv)
{
    // No test touches the user's own preferences; texts measure with the embedded font, as in the editor.
    return JuceTestEnvironment::run(argc, argv,
                                    []
                                    {
                                        PreferenceStore::exchangeCurrent(
                                            std::make_shared<MemoryPreferenceStore>());
                                        EmbeddedFontLookAndFeel::install();
                                    });
}
