#pragma once

#include "app/Prelude.h"

/// One day of the daily-login dialog.
class DailyItem : public Sprite {
public:
    enum class Type { Ahead, Reached };

    /// `onClaim` runs when the day is touched while it is reached and not yet marked.
    explicit DailyItem(std::function<void()> onClaim);
    bool init() override;

    /// From 0 to 6.
    void setIndex(int index);
    void setType(Type type);
    void showMark(bool animated);
    void handleTouch(Vec2 worldPoint);

private:
    std::function<void()> onClaim_;
    Type type_ = Type::Ahead;
    Sprite* overlay_ = nullptr;
    Sprite* mark_ = nullptr;
    Label* dayLabel_ = nullptr;
    Label* amountLabel_ = nullptr;
};
