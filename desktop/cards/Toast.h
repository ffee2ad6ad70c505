#pragma once

#include "app/Prelude.h"

namespace desktop {

/// A line of text that shows for a moment near the bottom and takes no input.
class Toast : public NineSlice {
public:
    /// Replaces the toast that is up.
    static void show(std::string_view text);

    explicit Toast(std::string_view text);
};

}  // namespace desktop
