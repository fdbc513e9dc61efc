// The figures that hold for every screen, popup and overlay. The gallery's tours lead to them all.

#include <map>
#include <thread>
#include <utility>

#include "tools/bench/Bench.h"
#include "tools/gallery/Gallery.h"

namespace brisquel::bench {
namespace {

constexpr int kWalks = 3;

/// A tour on a device.
struct Trip {
    const Tour* tour;
    PixelSize device;
};

/// Takes no pictures, but times the game's share of each frame.
class Timekeeper : public Photographer {
public:
    explicit Timekeeper(PixelSize device) : Photographer(device, "", "") {}

protected:
    void deliver(const std::function<void()>& event) override { spent_ += timeOf(event); }
    void makeFrame() override {
        spent_ += timeOf([this] { Photographer::makeFrame(); });
        frameMade(std::exchange(spent_, 0));
    }
    virtual void frameMade(double milliseconds) = 0;

    double spent_ = 0;
};

/// Draws nothing until one stop of the tour, so that no texture is there, and ends the walk by throwing its reading.
class ColdVisitor final : public Timekeeper {
public:
    ColdVisitor(PixelSize device, int stop) : Timekeeper(device), target_(device), stopsAhead_(stop) {}

    void shoot(const std::string& name) override {
        // Whatever this stop shows was built in the longest frame since the stop before.
        const double building = std::max(std::exchange(longestFrame_, 0), spent_);
        if (stopsAhead_-- > 0) return;
        target_.bind();
        throw Reading{building + timeOf([this] { drawFrame(target_); }), name};
    }

private:
    void frameMade(double milliseconds) override { longestFrame_ = std::max(longestFrame_, milliseconds); }

    RenderTarget target_;
    int stopsAhead_;
    double longestFrame_ = 0;
};

/// Nothing if the tour has no such stop.
std::optional<Reading> visitCold(const Trip& trip, int stop) {
    ColdVisitor visitor(trip.device, stop);
    try {
        trip.tour->walk(visitor);
    } catch (const Reading& reading) {
        return reading;
    }
    return std::nullopt;
}

/// One reading for each stop of a tour, or for each of its frames.
using Readings = std::vector<Reading>;

Readings coldTimes(const Trip& trip) {
    Readings times;
    while (const auto time = visitCold(trip, std::ssize(times))) times.push_back(*time);
    return times;
}

/// Draws every frame of a tour. Each reading is named after the stop that its frame leads to.
class Spectator final : public Timekeeper {
public:
    explicit Spectator(const Trip& trip) : Timekeeper(trip.device), target_(trip.device) {
        const std::size_t before = Texture::bytesInUse();
        target_.bind();
        ownBytes_ = Texture::bytesInUse() - before;
        trip.tour->walk(*this);
    }

    void shoot(const std::string& name) override {
        makeFrame();
        for (auto& [readings, named] :
             {std::pair{&playTimes, &namedPlayTimes_}, std::pair{&megabytes, &namedMegabytes_},
              std::pair{&drawCalls, &namedDrawCalls_}}) {
            for (auto each = readings->begin() + std::exchange(*named, readings->size()); each != readings->end();
                 ++each) {
                each->remark += (each->remark.empty() ? "before " : ", before ") + name;
            }
        }
    }

    Readings playTimes;  ///< Of every frame but those that build a scene or first draw it.
    Readings megabytes;  ///< Of textures, in every frame that shows one scene.
    Readings drawCalls;  ///< In every frame that shows one scene.
    double mostWhileFading = 0;
    double mostClaimed = 0;  ///< The most texture memory that one frame claimed, of every frame of the tour.

private:
    void frameMade(double milliseconds) override {
        const Director& director = Director::get();
        milliseconds += timeOf([this] { drawFrameUnfilled(target_); });
        const double textures = (Texture::bytesInUse() - ownBytes_) / kMegabyte;
        const double claimed = textures - textures_;
        mostClaimed = std::max(mostClaimed, claimed);
        if (scene_.lock().get() == director.scene()) {
            // What the frame did, for the slowest to tell.
            playTimes.push_back({milliseconds, format("%d draw calls, textures %+.1f MB to %.1f MB%s",
                                                      Director::get().renderer().drawCalls(), claimed, textures,
                                                      director.isChangingScene() ? " in a cross-fade" : "")});
        }
        textures_ = textures;
        scene_ = director.scene()->weak_from_this();
        if (director.isChangingScene()) {
            mostWhileFading = std::max(mostWhileFading, textures);
        } else {
            megabytes.push_back({textures});
            drawCalls.push_back({static_cast<double>(Director::get().renderer().drawCalls())});
        }
        // The simulated clock runs far ahead of the real one, by which pictures are decoded in the background.
        if (Texture::isLoadingAhead()) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMs - milliseconds));
        }
    }

    RenderTarget target_;
    std::size_t ownBytes_ = 0;
    std::weak_ptr<Node> scene_;
    double textures_ = 0;  ///< Megabytes after the frame before.
    std::size_t namedPlayTimes_ = 0;
    std::size_t namedMegabytes_ = 0;
    std::size_t namedDrawCalls_ = 0;
};

/// Walks once for each iteration, all alike, and returns the reading whose median over the walks is the largest.
/// The remark gives the median of all readings, and the highest single one too.
Reading worstOf(benchmark::State& state, const char* what, const std::function<Readings()>& walk) {
    std::vector<Readings> walks;
    for (auto _ : state) walks.push_back(walk());
    Reading worst;
    double highest = 0;
    std::vector<double> all;
    for (std::size_t index = 0; index < walks.front().size(); ++index) {
        std::vector<double> values;
        for (const Readings& each : walks) values.push_back(each.at(index).value);
        highest = std::max(highest, std::ranges::max(values));
        all.insert(all.end(), values.begin(), values.end());
        if (median(values) > worst.value) worst = {median(values), walks.front()[index].remark};
    }
    worst.remark += format(", of %zu %s of median %.1f", walks.front().size(), what, all.empty() ? 0 : median(all));
    if (walks.size() > 1) worst.remark += format("; once %.1f", highest);
    return worst;
}

Reading slowestFrameInPlay(benchmark::State& state, const Trip& trip) {
    return worstOf(state, "frames", [&] { return Spectator(trip).playTimes; });
}

Reading slowestColdScreen(benchmark::State& state, const Trip& trip) {
    return worstOf(state, "screens", [&] { return coldTimes(trip); });
}

/// What a spectator saw on one walk of a trip. The figures that need no more than one share it.
struct Sights {
    Readings megabytes;
    Readings drawCalls;
    double mostWhileFading = 0;
    double mostClaimed = 0;
};

const Sights& watchOnce(const Trip& trip) {
    static std::map<std::pair<const Tour*, int>, Sights> seen;
    const auto [entry, isNew] = seen.try_emplace({trip.tour, trip.device.height});
    if (isNew) {
        const Spectator spectator(trip);
        entry->second = {spectator.megabytes, spectator.drawCalls, spectator.mostWhileFading, spectator.mostClaimed};
    }
    return entry->second;
}

Reading mostTextures(benchmark::State& state, const Trip& trip) {
    const Reading most = worstOf(state, "frames", [&] { return watchOnce(trip).megabytes; });
    const Sights& sights = watchOnce(trip);
    return {most.value, format("%s; %.1f MB in a cross-fade; at most %.1f MB claimed in a frame", most.remark.c_str(),
                               sights.mostWhileFading, sights.mostClaimed)};
}

Reading mostDrawCalls(benchmark::State& state, const Trip& trip) {
    return worstOf(state, "frames", [&] { return watchOnce(trip).drawCalls; });
}

void addForEveryTour(const char* name, const char* unit, double target, int walks,
                     Reading (*measure)(benchmark::State&, const Trip&)) {
    for (const PixelSize device : {kWindow, kTallPhone}) {
        for (const Tour* tour : Tour::all()) {
            if (tour->kind != Tour::Screens) continue;
            add({format("%s/%dx%d/%s", name, device.width, device.height, tour->name.c_str()), unit, target, walks,
                 [=](benchmark::State& state) {
                     return measure(state, {tour, device});
                 }});
        }
    }
}

}  // namespace

void addTourFigures() {
    addForEveryTour("first_use", "ms", kFrameMs, kWalks, slowestFrameInPlay);
    addForEveryTour("cold_screen", "ms", 250, kWalks, slowestColdScreen);
    addForEveryTour("textures", "MB", 128, 1, mostTextures);
    addForEveryTour("draw_calls", "", kNoTarget, 1, mostDrawCalls);
}

}  // namespace brisquel::bench
