/*
 * Joins a button's caption, colour and claimable state, so that makeLive and makeDead change all
 * three together.
 */
#pragma once

#include "events/window/Pieces.h"

/// A button whose caption tells whether there is something to claim.
class ClaimButton : public Node {
public:
    ClaimButton(Size size, Words caption, float fontSize) {
        setContentSize(size);
        setAnchorPoint(anchor::kCenter);
        // Lets the colour set on this node reach the button and its caption, so one setColor greys
        // both.
        setCascadeColor(true);
        caption_ = addCaption(add(eventButton(size), middle()), std::move(caption), fontSize);
    }

    // Changes the words alone; colour and claimable state stay as they were.
    void setCaption(Words caption) { caption_->setString(std::move(caption)); }
    void makeLive(Words caption) { setState(true, std::move(caption)); }
    void makeDead(Words caption) { setState(false, std::move(caption)); }
    bool isClaimable() const { return claimable_; }

private:
    void setState(bool claimable, Words caption) {
        claimable_ = claimable;
        setColor(claimable ? kWhite : kEventGrey);
        setCaption(std::move(caption));
    }

    Label* caption_ = nullptr;
    bool claimable_ = false;
};
