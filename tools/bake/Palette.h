#pragma once
// The one palette every sprite draws from: a deep indigo night behind warm cream panels, candy-bright
// blocks, gold for rewards and stars.
#include "Color.h"

namespace bake::palette {

inline const Rgba kInk = Hex("#1B2340");          // outlines and dark text
inline const Rgba kNightTop = Hex("#31408A");     // background gradient, top
inline const Rgba kNightBottom = Hex("#141A38");  // background gradient, bottom
inline const Rgba kBoardRim = Hex("#18204A");     // lower back tile: the board's dark rim
inline const Rgba kBoardPlate = Hex("#2E3D78");   // upper back tile: the board plate
inline const Rgba kCell = Hex("#DCE4F5");         // a free playable cell
inline const Rgba kObstacle = Hex("#5C6480");     // a blocked cell
inline const Rgba kCream = Hex("#FFF7E8");        // panels and rows
inline const Rgba kCreamRim = Hex("#E9CFA6");
inline const Rgba kBrown = Hex("#6B3A1E");  // title text on light ground
inline const Rgba kBrownLight = Hex("#A8663A");
inline const Rgba kGold = Hex("#FFCB3D");
inline const Rgba kGoldDeep = Hex("#E08A12");
inline const Rgba kGreen = Hex("#44C767");
inline const Rgba kBlue = Hex("#3F8CFF");
inline const Rgba kOrange = Hex("#FF9A3C");
inline const Rgba kRed = Hex("#FF5563");
inline const Rgba kPurple = Hex("#9B6BFF");
inline const Rgba kGrey = Hex("#9AA2BA");
inline const Rgba kWhite = Hex("#FFFFFF");
inline const Rgba kShadow = Hex("#0A0F2A");  // every drop shadow, at a low alpha

}  // namespace bake::palette
