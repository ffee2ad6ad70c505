#pragma once

namespace desktop {

/// Starts SDL's video on a display that a person can see. Without one SDL falls back on a driver that shows
/// nothing, which is taken only when named (as the tests name the offscreen one); otherwise this answers
/// false, with the reason in `SDL_GetError`.
bool startVideo();

/// Whether the video has started on a display that a person can see.
bool showsWindows();

}  // namespace desktop
