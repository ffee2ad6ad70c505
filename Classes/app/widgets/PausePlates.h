#pragma once

/// The tinted buttons that the modes' pause panels are made of.

#include "app/Prelude.h"

inline constexpr Color kHomePlateColor{71, 148, 200};
inline constexpr Color kResumePlateColor{69, 206, 126};

MenuItem* makeBlankPlate(Color color, Size size, PressHandler onPress);
MenuItem* makePausePlate(std::string_view icon, Color color, Size size, PressHandler onPress);
/// The switch between one tap and two; `showTapMode` gives it its badge.
MenuItem* makeTapModePlate(Size size, PressHandler onPress);
void showTapMode(MenuItem* plate, bool oneTap);
