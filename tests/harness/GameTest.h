#pragma once

#include <gmock/gmock.h>

#include "engine/storage/Store.h"
#include "tests/harness/Player.h"

namespace brisquel {

/// A test that plays the game. It fails if anything is logged as an error, a missing asset included.
class GameTest : public testing::Test, public Player {
protected:
    void TearDown() override { EXPECT_THAT(recorded.errors, testing::IsEmpty()); }

    /// Tests spell the keys out, since players' stores depend on the spelling.
    static Store& store() { return Store::get(); }
};

}  // namespace brisquel
