#pragma once

/// The whole interface of the engine, without its back ends.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
