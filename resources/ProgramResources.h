#pragma once

#include "platform/window/Resources.h"

// Everything bound into the program: its dialog templates and pointer pictures.
const ResourceTable& programResources();
