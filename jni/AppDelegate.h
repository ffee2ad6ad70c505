#pragma once

#include "engine/core/Geometry.h"

/// The game's answers to its life cycle, the same under every host. Game thread only.
class AppDelegate {
public:
    /// Fits the game to a frame of that many pixels and runs the splash.
    static void applicationDidFinishLaunching(engine::Size frame);

    /// The process may be killed at any time after this, so all is on disk when it returns.
    static void applicationDidEnterBackground();

    static void applicationWillEnterForeground();
};
