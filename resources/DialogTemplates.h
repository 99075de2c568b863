#pragma once

#include "platform/window/Resources.h"

// The dialog templates bound into the program: the main window, Setup and product information.
extern const DialogTemplate meterWindowTemplate;
extern const DialogTemplate setupDialogTemplate;
extern const DialogTemplate infoDialogTemplate;
