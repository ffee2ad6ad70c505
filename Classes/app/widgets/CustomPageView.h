#pragma once

#include "app/Prelude.h"

class CustomPageView;

class CustomPageViewDelegate {
public:
    virtual ~CustomPageViewDelegate() = default;

    virtual Size pageSize() = 0;
    /// The content has moved, other than on its way to a page.
    virtual void pageViewDidScroll(CustomPageView& view) = 0;
};

enum class PageTurnDirection { Back = 1, Forward };

/// A scroll view that comes to rest on whole pages, which run downwards or to the right. No screen of this
/// edition has one.
class CustomPageView : public ScrollView {
public:
    /// The delegate must outlive the view's time on stage.
    static CustomPageView* create(Size viewSize, CustomPageViewDelegate* delegate, int pageCount) {
        return make<CustomPageView>(viewSize, delegate, pageCount);
    }
    CustomPageView(Size viewSize, CustomPageViewDelegate* delegate, int pageCount);

    CustomPageViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(CustomPageViewDelegate* delegate) { delegate_ = delegate; }

    /// Takes a node that is placed as if it were the first page, and answers how many have been added.
    int addPage(Node* page);
    Node* getPageAtIndex(int index) const;
    int currentPage() const { return currentPage_; }
    void pageTurn(PageTurnDirection direction);

    void setContentOffset(Vec2 offset) override;
    void setContentOffsetInDuration(Vec2 offset, float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void onScrolled() override;
    /// How far a movement of the content leads towards the later pages.
    float advanceOf(Vec2 movement) const;
    Vec2 offsetOfPage(int index) const;
    void goToPage(int index);
    void unlock() { locked_ = false; }

    CustomPageViewDelegate* delegate_;
    Size pageSize_;
    int pageCount_;
    int pagesAdded_ = 0;
    int currentPage_ = 0;
    Vec2 offsetAtTouch_{0, 0};
    bool released_ = false;
    /// Set while the content glides to a page.
    bool locked_ = false;
};
