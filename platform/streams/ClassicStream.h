#pragma once

// The classic stream library: open flags and state bits in one word each, a bidirectional file
// stream that creates its file with in|out, and the text streams with CR LF line ends.
#include "platform/streams/ClassicFilebuf.h"
#include "platform/streams/ClassicFstream.h"
#include "platform/streams/ClassicIos.h"
