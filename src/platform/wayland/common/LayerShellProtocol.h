#pragma once

// What the generated header includes, before the workaround touches it.
#include <wayland-client.h>

// WORKAROUND: the generated header names a parameter `namespace`, which C++
// keeps for itself.
#define namespace namespace_
#include "wlr-layer-shell-unstable-v1-client.h"
#undef namespace
