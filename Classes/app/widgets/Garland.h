#pragma once

#include "app/Prelude.h"

/// Hangs a row of little gifts, with a star under the last, below the top edge of a panel.
void addGarland(Node* panel);
