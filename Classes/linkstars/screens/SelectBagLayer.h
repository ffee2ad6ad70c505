#pragma once

#include "app/Prelude.h"
#include "linkstars/data/LevelData.h"

class ButtonSprite;

/// The list of packages, where link stars begins. Building it unlocks the packages that have been earned.
class SelectBagLayer : public Layer {
public:
    /// The list starts at its top unless it is given a scroll offset.
    static SelectBagLayer* create(std::optional<Vec2> offset = {}) { return make<SelectBagLayer>(offset); }
    static void videoCallBack(bool watched);
    static void moveXFromAToB(Node& node, float distance, float delay, float seconds);

    explicit SelectBagLayer(std::optional<Vec2> offset) : selectBag_Offest(offset) {}
    bool init() override;

    void returnFromSet();

private:
    void beginAnimation();
    void begin();
    void addScrollView(int rows);
    ButtonSprite* makeRow(const Bag& bag, const Bag* prerequisite, Color tint);
    void fillOpenRow(ButtonSprite& row, const Bag& bag, Color tint);
    void fillLockedRow(Node& row, const Bag& bag, const Bag* prerequisite, Color tint);

    void touchUpInsideAction(const std::string& package);
    void topBgrem();
    void openLevel(const std::string& package);
    void lookVideo(const std::string& package);
    void unlockByVideo();
    void onBackMenu(MenuItem* button);

    static inline Weak<SelectBagLayer> current_;

    std::optional<Vec2> selectBag_Offest;
    ColorLayer* titleBar_ = nullptr;
    Weak<Sprite> barEdge_;
    Weak<ScrollView> scrollView_;
    /// The package whose video is being watched.
    std::optional<std::string> pendingUnlock_;
    bool leaving_ = false;
};
