#pragma once

#include "events/window/Pieces.h"

/// The base of the window's tabs: a dark ground that takes touches, and is updated, only while it is visible.
class EventPanel : public Layer {
public:
    /// Where the window puts the top left corner of a panel, and how large it makes it.
    static constexpr Vec2 kCorner{7, 325};
    static constexpr Size kSize{263, 317};

    EventPanel(Vec2 corner, Size size);

    void setVisible(bool visible) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override {}

protected:
    static ActiveCenterModel& model() { return *ActiveCenterModel::getInstance(); }

    /// A touch has ended, anywhere but on the close button.
    virtual void onTap(const Touch& /*touch*/) {}

    /// Gives the panel its own close button, and every touch.
    void makeStandalone();
    /// A standalone panel: what `addContent` adds, or the error line when the model has no events.
    void buildStandalone(const std::function<void()>& addContent);
    /// A standalone panel's title and subtitle, in the place of the tab strip.
    void addHeading(const std::string& title, const std::string& subtitle);
    /// For a panel that has nothing to show.
    void addErrorLine();

    const Size size_;
    /// The parent of everything the panel shows.
    Node* const ground_;
    /// Null when the model has none.
    const Ref<AtModel> events_ = model().atModel;

private:
    Node* closeButton_ = nullptr;
    bool touchBeganOnClose_ = false;
};
