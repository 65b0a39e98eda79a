#pragma once

#include "services/TextSource.h"

#include <juce_core/juce_core.h>

#include <vector>

class TextDeclaration;

// The text table: loads the texts from a source and fills the declarations registered with it.
class TextManager
{
public:
    virtual ~TextManager() = default;

    // Stores the source and the debug flag, loads the table and marks the manager initialised.
    virtual void initialise(const TextSource& source, bool debugMode) = 0;
    virtual bool isInitialised() const = 0;
    virtual bool isDebugMode() const = 0;
    virtual TextSource getSource() const = 0;
    // Appends the declaration and fills it at once; the manager does not own it.
    virtual void registerText(TextDeclaration& declaration) = 0;
    virtual std::vector<TextDeclaration*> getTexts() const = 0;
    // Reads the source again (only a file source, once initialised) and refills every declaration.
    virtual void loadTexts() = 0;
    // Compares the table with the declarations and adds what does not match to the errors.
    virtual bool checkReplacements() = 0;
    // A copy: another thread may be loading the table meanwhile.
    virtual juce::StringArray getErrors() const = 0;
};
