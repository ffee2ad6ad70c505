#pragma once

/// What a hint costs in lucky stars. The price climbs with each hint bought and falls back every day.
class HintPrice {
public:
    /// Reads today's purchases, of which there are none on a new day.
    HintPrice();

    int getPromptPrice() const;
    void countPurchase();

private:
    void savePromptUsedCount() const;

    int paidHintsToday;
};
