#pragma once
// Twips (1/1440 inch) and points (1/72 inch) at a screen's real dots per inch.

namespace kursomat::windows {

inline constexpr unsigned kStandardDpi = 96;  // 15 twips per pixel

// Rounded to the nearest pixel.
int TwipsToPixels(int twips, unsigned dpi);
// The negative height that asks CreateFont for a character height of `points`.
int FontHeightForPoints(double points, unsigned dpi);

}  // namespace kursomat::windows
