#include "support/JuceTestEnvironment.h"

int main(int argc, char** argv)
{
    return JuceTestEnvironment::run(argc, argv);
}
