#pragma once

#include <array>

#include "Classes/Screen.h"
#include "Classes/TangramLevels.h"

namespace brisquel {

/// The way into the bubble tangram: a list of its six modes, each with the player's progress.
class LvlBblTangram : public Layer, public Screen<LvlBblTangram> {
public:
    bool init() override;
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildTitle();
    void buildList();
    void addMode(int mode);
    void startTakingInput();
    void onButtonClick(int mode);

    Sprite* backButton = nullptr;
    ScrollView* modeList = nullptr;
    std::array<Sprite*, tangram::kModeCount> modePicture{};
    std::array<int, tangram::kModeCount> crntLvl{};
    std::array<bool, tangram::kModeCount> isLvlOpen{};
};

}  // namespace brisquel
