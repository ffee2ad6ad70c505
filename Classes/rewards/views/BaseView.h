#pragma once

#include "app/Prelude.h"

/// A dimmed, modal view: while it is up only its listed elements can be touched, and the back key asks
/// nothing of the hub, whose questions would open behind it.
class BaseView : public ColorLayer {
public:
    BaseView();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    virtual void onClose() { removeFromParent(); }

protected:
    /// The elements' boxes must be in the points of `panel_`.
    void addElement(std::initializer_list<Node*> elements);

    Node* panel_ = nullptr;

private:
    std::vector<Ref<Node>> elements_;
};
