#include <array>

#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

constexpr std::array kFamilySizes{20, 20, 20, 14};
constexpr int kColumns = 10;

/// The names of every toy's picture of one kind, family by family.
std::vector<std::string> toyPictures(const std::string& kind) {
    std::vector<std::string> names;
    for (std::size_t family = 0; family < kFamilySizes.size(); ++family) {
        for (int number = 1; number <= kFamilySizes[family]; ++number) {
            names.push_back("toy_" + std::to_string(family + 1) + kind + std::to_string(number) + ".png");
        }
    }
    return names;
}

const Tour kToys("trade", Tour::Sheets, [](Photographer& player) {
    player.shootPictures("toys", toyPictures("_obj_"), kColumns);

    const std::vector<std::string> boxed = toyPictures("_pnl_obj_");
    const auto fillBox = [&](Node* cell, int index) {
        addCentred(cell, "panel_box.png");
        addCentred(cell, boxed[index]);
    };
    player.shootSheet("toys-in-panel", {static_cast<int>(boxed.size()), kColumns, {148, 148}, fillBox});
});

}  // namespace
}  // namespace brisquel
