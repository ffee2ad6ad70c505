#pragma once

#include <SDL.h>

#include <functional>

namespace desktop {

/// When the display goes from under the game (its server ends, or its connection breaks), or another client
/// destroys the window, the windowing library would end the program at once, unsaved and failing. Instead
/// `close` runs, on the game thread, and the program then ends with success. Without X, this does nothing.
void closeOnDisplayLoss(SDL_Window* window, std::function<void()> close);

/// The windowing library notices an ended server only when it next reads from it, and the drawing library,
/// which only writes, not at all: this looks at once, and closes as above if the server is gone.
void closeIfDisplayLost();

/// Whether the event says that the window has been destroyed by someone else: the game is to end as when the
/// window is closed. Only once `closeOnDisplayLoss` is called are such events sent.
bool isWindowLost(const SDL_Event& event);

}  // namespace desktop
