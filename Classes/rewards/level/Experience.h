#pragma once

/// The experience for removing that many stars at once.
unsigned experienceForStars(unsigned stars);

/// The experience that takes `level` (1 to 99) to the next.
unsigned experienceNeededAt(unsigned level);
