// Writes the default bank that every new plugin instance loads its first document from, or checks
// that a bank file is what the default waves give.
// Usage: TovrelMakeBank <bank file>
//        TovrelMakeBank --check <bank file>
#include "DefaultBank.h"
#include "ReadFile.h"
#include "SystemPath.h"
#include "WriteFile.h"

#include <iostream>
#include <string>

namespace
{
int writeBank(std::string const& given)
{
    auto const target = SystemPath::absoluteOrComplain(given);
    return target && writeFileOrComplain(*target, DefaultBank::file()) ? 0 : 1;
}

int checkBank(std::string const& given)
{
    auto const bank = SystemPath::absoluteOrComplain(given);
    auto const found = bank ? readFileOrComplain(*bank) : std::nullopt;
    if (!found)
        return 1;
    if (*found == DefaultBank::file())
        return 0;
    std::cerr << bank->string() << " is not what the default waves give; rewrite it with TovrelMakeBank "
              << bank->string() << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2)
        return writeBank(argv[1]);
    if (argc == 3 && juce::String(argv[1]) == "--check")
        return checkBank(argv[2]);
    std::cerr << "Usage: TovrelMakeBank [--check] <bank file>\n";
    return 2;
}
