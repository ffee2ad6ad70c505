#pragma once

/// A screen or pop-up of the puzzle mode, which another pop-up can cover.
class AbstractWindow {
public:
    explicit AbstractWindow(AbstractWindow* parent = nullptr) : parentWindow_(parent) {}
    virtual ~AbstractWindow() = default;

    /// A covered window ignores its own buttons.
    virtual void setShowPopup(bool shown) { popupShown_ = shown; }

protected:
    /// The window under this one if it is a `T`, else null.
    template <class T>
    T* parentAs() const {
        return dynamic_cast<T*>(parentWindow_);
    }
    void coverParent(bool covered) {
        if (parentWindow_) parentWindow_->setShowPopup(covered);
    }

    bool popupShown_ = false;

private:
    /// A pop-up is a descendant of this window's node, so it does not outlast it.
    AbstractWindow* parentWindow_;
};
