/*
 * Tells which screens the running scene shows by walking its node tree and looking up each node in
 * one table of signs. The same table supplies the names that describe() joins for messages. A
 * parent is recorded before its children, and siblings in child order, so the last place found
 * counts as the topmost one. A scene that matches nothing throws, which is why topPlace() can take
 * back() of the result unchecked.
 */
#include "tests/whole/Places.h"

#include <stdexcept>

#include "Classes/BubbleJigsaw.h"
#include "Classes/LCBblTangram.h"
#include "Classes/LCPopIt.h"
#include "Classes/LCTilePair.h"
#include "Classes/LCTrade.h"
#include "Classes/LCWtrSort.h"
#include "Classes/LvlBblTangram.h"
#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
#include "Classes/RateUsPopup.h"
#include "Classes/Setting.h"
#include "Classes/SplaceScreen.h"
#include "Classes/ThemeWtrSort.h"
#include "Classes/TilePair.h"
#include "Classes/TilePairDemo.h"
#include "Classes/Trade.h"
#include "Classes/TradeRejct.h"
#include "Classes/WtrSort.h"
#include "Classes/WtrSortDemo.h"

namespace brisquel {
namespace {

/// A place is told by the class of its layer or, if it has no layer to itself, by a picture.
struct Sign {
    Place place;
    const char* name;
    const std::type_info& type;
    std::string_view picture = {};
};

// Every Place needs a row here, because describe() uses the row it looks up without checking that
// there is one. Four places share the name "won", so described text does not tell them apart.
const Sign kSigns[]{
    {Place::Splash, "splash", typeid(SplaceScreen)},
    {Place::Menu, "main menu", typeid(MainScreen)},
    {Place::Settings, "settings", typeid(Setting)},
    {Place::RateUs, "rate us", typeid(RateUsPopup)},
    {Place::Chest, "chest", typeid(Sprite), "bg_glow.png"},
    {Place::Trade, "trade", typeid(Trade)},
    {Place::Deal, "deal", typeid(LCTrade)},
    {Place::Refusal, "refusal", typeid(TradeRejct)},
    {Place::PopIt, "pop-it", typeid(PAPopIt)},
    {Place::PopItWon, "won", typeid(LCPopIt)},
    {Place::WaterTutorial, "water-sort tutorial", typeid(WtrSortDemo)},
    {Place::Water, "water sort", typeid(WtrSort)},
    {Place::TubeOffer, "tube offer", typeid(Sprite), "w_unlock_tube_pop.png"},
    {Place::Themes, "themes", typeid(ThemeWtrSort)},
    {Place::WaterWon, "won", typeid(LCWtrSort)},
    {Place::TileTutorial, "tile-pair tutorial", typeid(TilePairDemo)},
    {Place::Tiles, "tile pair", typeid(TilePair)},
    {Place::GemOffer, "gem offer", typeid(Sprite), "free_gems_pop.png"},
    {Place::TimeUp, "time up", typeid(Sprite), "lf_continue_btn.png"},
    {Place::TilesFailed, "failed", typeid(Sprite), "skip_lvl_btn2.png"},
    {Place::TilesWon, "won", typeid(LCTilePair)},
    {Place::Pack, "pack", typeid(Sprite), "new_itempop.png"},
    {Place::Modes, "tangram modes", typeid(LvlBblTangram)},
    {Place::Tangram, "tangram", typeid(BubbleJigsaw)},
    {Place::HintOffer, "hint offer", typeid(Sprite), "free_hint_pop.png"},
    {Place::SkipOffer, "skip offer", typeid(Sprite), "skip_lvl_pop.png"},
    {Place::TangramWon, "won", typeid(LCBblTangram)},
};

// `parent` itself is not matched, only what lies below it. A sprite is matched but not entered, so
// a picture nested inside another sprite is not found.
void collect(const Node& parent, Places& places) {
    for (const auto& child : parent.children()) {
        const Node& node = *child;
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // A Sprite, or a class derived from it, is told by its picture alone. Any other node must
        // be exactly the class in the row, since typeid does not accept a subclass. The check for
        // an empty picture keeps a sprite without one from matching the layer rows, whose picture
        // is empty too.
        const auto sign = std::ranges::find_if(kSigns, [&](const Sign& each) {
            return sprite ? sprite->picture() == each.picture && !each.picture.empty() : each.type == typeid(node);
        });
        if (sign != std::end(kSigns)) places.push_back(sign->place);
        if (!sprite) collect(node, places);
    }
}

}  // namespace

Places placesShown() {
    Places places;
    collect(*Director::get().scene(), places);
    if (places.empty()) throw std::runtime_error("the scene shows no known screen");
    return places;
}

std::string describe(const Places& places) {
    std::string text;
    for (const Place place : places) {
        // {Menu, Settings} gives "main menu > settings", and an empty list gives an empty string.
        text += (text.empty() ? "" : " > ") + std::string(std::ranges::find(kSigns, place, &Sign::place)->name);
    }
    return text;
}

const char* menuButtonOf(Place game) {
    switch (game) {
        case Place::Trade:
            return "play_game_0.png";
        case Place::PopIt:
            return "play_game_1.png";
        case Place::Water:
            return "mini_game_1.png";
        case Place::Tiles:
            return "mini_game_2.png";
        // Tangram lands here, and so does any place that is not a game's board.
        default:
            return "mini_game_icon.png";
    }
}

}  // namespace brisquel
