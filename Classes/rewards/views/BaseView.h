#pragma once

#include "app/Prelude.h"

/// A dimmed, modal view: while it is up only its listed elements can be touched.
class BaseView : public ColorLayer {
public:
    BaseView();
    bool init() override;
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
