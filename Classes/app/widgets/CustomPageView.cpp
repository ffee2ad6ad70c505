/*
 * Makes a scroll view settle on whole pages. A touch records the offset, moves drag the content
 * from there, and the release turns the distance into a page count for goToPage, which clamps it
 * and starts a glide. While locked_ is set, touches, page turns and delegate calls are held back
 * until the scheduled unlock.
 */
#include "app/widgets/CustomPageView.h"

namespace {

constexpr int kFirstPageTag = 10086;
/// A shorter drag springs back.
constexpr float kTurnDistance = 70;
constexpr float kTurnSeconds = 0.5F;

}  // namespace

// The delegate must not be null here, because its page size is read at once and kept; a later
// setDelegate does not change the size.
CustomPageView::CustomPageView(Size viewSize, CustomPageViewDelegate* delegate, int pageCount)
    : ScrollView(viewSize), delegate_(delegate), pageSize_(delegate->pageSize()), pageCount_(pageCount) {
    enableTouch(TouchMode::Swallow, kMenuTouchPriority);
}

int CustomPageView::addPage(Node* page) {
    // A page's offset is how far the content moves to show it, so the page itself goes the
    // opposite way: with pages 300 wide running right, index 2 has offset -600 and lies at +600.
    getContainer()->add(page, page->getPosition() - offsetOfPage(pagesAdded_), 0,
                        kFirstPageTag + pagesAdded_);
    const Vec2 extent = pageSize_.topRight() * (1.0F + axis() * static_cast<float>(pagesAdded_));
    setContainerSize({extent.x, extent.y});
    return ++pagesAdded_;
}

Node* CustomPageView::getPageAtIndex(int index) const {
    return index >= 0 && index < pagesAdded_ ? getContainer()->getChildByTag(kFirstPageTag + index) : nullptr;
}

void CustomPageView::pageTurn(PageTurnDirection direction) {
    if (!locked_) goToPage(currentPage_ + (direction == PageTurnDirection::Back ? -1 : 1));
}

void CustomPageView::setContentOffset(Vec2 offset) {
    unlock();
    ScrollView::setContentOffset(offset);
}

void CustomPageView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Locks only if goToPage came after the last touch began, so a glide started during a drag
    // leaves the touch working.
    locked_ = released_;
    ScrollView::setContentOffsetInDuration(offset, seconds);
    scheduleOnce(&CustomPageView::unlock, seconds);
}

bool CustomPageView::onTouchBegan(const Touch& touch) {
    if (locked_ || !isShownAt(touch.location)) return false;
    released_ = false;
    offsetAtTouch_ = getContentOffset();
    return true;
}

void CustomPageView::onTouchMoved(const Touch& touch) {
    const Vec2 movement = (touch.location - touch.start) * axis();
    const bool pastTheEnd = currentPage_ == (advanceOf(movement) < 0 ? 0 : pageCount_ - 1);
    setContentOffset(pastTheEnd ? offsetAtTouch_ : offsetAtTouch_ + movement);
}

void CustomPageView::onTouchEnded(const Touch&) {
    const float advance = advanceOf(getContentOffset() - offsetAtTouch_);
    const float distance = std::abs(advance);
    // With pages 300 long, a drag of 69 turns none, 100 turns one, and 320 turns two.
    const int pages =
        distance < kTurnDistance ? 0 : static_cast<int>(distance / advanceOf(offsetOfPage(1))) + 1;
    goToPage(currentPage_ + (advance < 0 ? -pages : pages));
}

void CustomPageView::onScrolled() {
    if (delegate_ && !locked_) delegate_->pageViewDidScroll(*this);
}

float CustomPageView::advanceOf(Vec2 movement) const {
    return getDirection() == Direction::Vertical ? movement.y : -movement.x;
}

Vec2 CustomPageView::offsetOfPage(int index) const {
    return Vec2{-pageSize_.width, pageSize_.height} * axis() * static_cast<float>(index);
}

void CustomPageView::goToPage(int index) {
    released_ = true;
    // The lower bound is applied last, so a page count of zero still gives index 0.
    currentPage_ = std::max(std::min(index, pageCount_ - 1), 0);
    setContentOffsetInDuration(offsetOfPage(currentPage_), kTurnSeconds);
}
