#pragma once

#include "app/ads/AdvVideoView.h"

/// An invitation to watch a video for lucky stars. No screen of this edition opens it.
class AdvVideoGuide : public AdvVideoView {
public:
    static AdvVideoGuide* create(ShowPopupOne* owner) { return make<AdvVideoGuide>(owner); }
    using AdvVideoView::AdvVideoView;
    bool init() override;
};
