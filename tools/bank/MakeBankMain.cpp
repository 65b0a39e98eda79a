// Writes the default bank that every new plugin instance loads its first document from, or checks
// that a bank file is what the default waves give.
// Usage: TovrelMakeBank <bank file>
//        TovrelMakeBank --check <bank file>
#include "DefaultBank.h"

#include <iostream>

namespace
{
int writeBank(juce::File const& target)
{
    if (DefaultBank::write(target))
        return 0;
    std::cerr << "Cannot write " << target.getFullPathName() << "\n";
    return 1;
}

int checkBank(juce::File const& bank)
{
    juce::TemporaryFile expected(bank.getFileExtension());
    if (!DefaultBank::write(expected.getFile()))
    {
        std::cerr << "Cannot write " << expected.getFile().getFullPathName() << "\n";
        return 1;
    }
    if (expected.getFile().hasIdenticalContentTo(bank))
        return 0;
    std::cerr << bank.getFullPathName()
              << " is not what the default waves give; rewrite it with TovrelMakeBank "
              << bank.getFullPathName() << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2)
        return writeBank(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
    if (argc == 3 && juce::String(argv[1]) == "--check")
        return checkBank(juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]));
    std::cerr << "Usage: TovrelMakeBank [--check] <bank file>\n";
    return 2;
}
