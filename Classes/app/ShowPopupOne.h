#pragma once

/// A screen that a pop-up can cover.
class ShowPopupOne {
public:
    virtual ~ShowPopupOne() = default;

    /// The screen dims itself and blocks its own input while `shown` is true.
    virtual void setShowPopup(bool shown) = 0;
};
