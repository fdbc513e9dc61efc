#pragma once

/// Drawings that stand for the games and their rewards on more than one screen. Each is centred on the origin.

#include "art/kit/Kit.h"

namespace art {

/// A rainbow heart pop-it, 640 x 590.
Svg heartPopIt();
/// A square pop-it of nine bubbles, 100 across.
Svg popItEmblem();
/// Three tubes, 140 x 100.
Svg waterSortEmblem();
/// A matching pair of tiles, 180 x 100.
Svg tilePairEmblem();
/// Bubble hexagons, 110 x 100.
Svg tangramEmblem();
/// A button that opens a game: its emblem, grown to fit from 100 high, over its name.
Svg gameButton(Size size, const Tone& tone, const Svg& emblem, const std::string& name);
/// A round yellow head without features, 248 across.
Svg emojiHead();

inline constexpr Size kChestSize{320, 300};
/// The reward chest, for a picture of `kChestSize`.
Svg rewardChest(bool open);

}  // namespace art
