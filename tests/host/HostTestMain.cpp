/*
 * Runs the host tests under a temporary home folder.
 */
#include "TemporaryHome.h"
#include "support/JuceTestEnvironment.h"

int main(int argc, char** argv)
{
    // Set before any test runs and removed after run returns.
    TemporaryHome home;
    return JuceTestEnvironment::run(argc, argv);
}
