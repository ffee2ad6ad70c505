#pragma once

/// The whole interface of the engine, without its back ends.

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSlice.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/TableView.h"
