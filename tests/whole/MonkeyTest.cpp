// Each seed is one life, from an empty store: a burst of the monkey's on every errand, and a grown-up's check after it.
// Even seeds play on a phone and odd ones on a tall phone. BRISQUEL_MONKEY_SEED picks the first pair of seeds, and with
// BRISQUEL_MONKEY_HOURS each device goes on through its following seeds until it has simulated so much time.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "tests/whole/Errands.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Monkey.h"

namespace brisquel {
namespace {

constexpr double kSecondsPerHour = 3600;

double setting(const char* name, double otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stod(text) : otherwise;
}

class Life : public Player {
public:
    explicit Life(unsigned seed) : Player(seed % 2 == 0 ? kPhone : kTallPhone, seed), monkey(*this, seed) {}

    void live() {
        launchToMenu();
        std::vector<Errand> left = errands();
        while (!left.empty()) {
            const auto errand = left.begin() + monkey.below(static_cast<int>(left.size()));
            run(*errand, monkey.below(2) == 0);
            left.erase(errand);
        }
        // A monkey that was let loose early may have gone elsewhere.
        for (const Errand& errand : errands()) {
            if (!monkey.hasPlayedIn(errand.goal)) run(errand, true);
            require(monkey.hasPlayedIn(errand.goal), "the monkey never played in " + describe(errand.goal));
        }
    }

    Monkey monkey;
    int bursts = 0;
    std::string doing = "starting";

private:
    static void require(bool holds, const std::string& otherwise) {
        if (!holds) throw std::runtime_error(otherwise);
    }

    /// Unless it waits for the goal, the monkey starts at some moment on the way there.
    void run(const Errand& errand, bool waitsForGoal) {
        const std::string burst = format("burst %d (%s)", ++bursts, describe(errand.goal).c_str());
        doing = "steering to " + burst;
        setFrameRate(kSlowestFrameRate);
        errand.approach(*this);
        if (waitsForGoal) {
            waitUntil([&] { return placesShown() == errand.goal; });
            if (errand.goal.back() != Place::Splash) waitForInput();
        } else {
            wait(monkey.below(2) * monkey.below(20) * 0.1);
        }

        doing = "in " + burst;
        setFrameRate(std::array{60, 60, 30, kSlowestFrameRate}[monkey.below(4)]);
        // A short burst ends in the middle of what it has stirred up, and a long one wanders.
        monkey.burst(std::array{2, 5, 15, 120}[monkey.below(4)]);

        doing = "after " + burst;
        setFrameRate(kSlowestFrameRate);
        checkThatPlayGoesOn();
        require(recorded.errors.empty(), recorded.errors.empty() ? "" : recorded.errors.front());
        recorded = {};
    }

    void checkThatPlayGoesOn() {
        grownup::settle(*this);
        require(belongTogether(placesShown()), "these do not belong together");
        grownup::finishLevel(*this);
        grownup::goHome(*this);
        for (const Place game : kGames) {
            grownup::openGame(*this, game);
            grownup::makeFirstMove(*this);
            grownup::goHome(*this);
        }
    }
};

class MonkeyTest : public testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, BreaksNothingAnywhere) {
    const double wanted = setting("BRISQUEL_MONKEY_HOURS", 0) * kSecondsPerHour;
    unsigned seed = static_cast<unsigned>(setting("BRISQUEL_MONKEY_SEED", 0)) / 2 * 2 + GetParam();
    double simulated = 0;
    do {
        // Said first, since a crash or a hang leaves no chance to.
        std::printf("BRISQUEL_MONKEY_SEED=%u\n", seed);
        std::fflush(stdout);
        Life life(seed);
        try {
            life.live();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Seed " << seed << ", " << life.doing << ", at " << std::lround(life.now()) << " s, on \""
                          << describe(placesShown()) << "\": " << error.what();
        }
        std::printf("%.0f s, of which the monkey's %.0f s: %d bursts, %d deeds, %zu places\n", life.now(),
                    life.monkey.secondsPlayed(), life.bursts, life.monkey.deeds(), life.monkey.visited().size());
        simulated += life.now();
        seed += 2;
    } while (simulated < wanted);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(0u, 1u),
                         [](const auto& run) { return run.param == 0 ? "Phone" : "TallPhone"; });

}  // namespace
}  // namespace brisquel
