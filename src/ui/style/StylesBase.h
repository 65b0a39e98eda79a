#pragma once

#include "shell/Service.h"

// The style sheet as the UI domain knows it ("StylesBase"). A sheet reports a new version when its styles
// change; results computed under another version are dropped.
class StylesBase : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StylesBase)

    virtual int sheetVersion() const = 0;
};
