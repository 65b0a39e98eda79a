#pragma once

#include "editor/ConfirmDialog.h"

// A confirm dialog whose choice nobody waits for.
class MessageDialog : public ConfirmDialog
{
public:
    using ConfirmDialog::ConfirmDialog;
    using ConfirmDialog::open;

    void open();
};
