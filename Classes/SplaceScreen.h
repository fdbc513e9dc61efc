#pragma once

#include "Classes/Screen.h"

namespace brisquel {

/// The first scene of every launch. It seeds the stored settings and takes no input.
class SplaceScreen : public Layer, public Screen<SplaceScreen> {
public:
    bool init() override;

private:
    void Load_Spine_Data();
    void gotoHome();
};

}  // namespace brisquel
