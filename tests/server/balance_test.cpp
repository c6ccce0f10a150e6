// Plays whole seasons with the shipped settings. To tune them, run these tests from the release
// build with OVANTA_BALANCE_SEEDS=200 and read the figures they print.

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/season/season.h"
#include "tests/server/designs.h"

namespace Ovanta::Server {
namespace {

using namespace Testing;

// Read anew at every call, and Play asks before each season. Text that does not start with a
// number makes std::stoi throw, which fails the test.
int Seeds() {
  const char* setting = std::getenv("OVANTA_BALANCE_SEEDS");
  return setting != nullptr ? std::stoi(setting) : 10;
}

/// Follows a player's creatures as the client's camera does, and times the lulls on screen.
class Camera {
 public:
  void Watch(const World& world) {
    const auto& creatures = world.Creatures();
    // The view centres on the first creature in the list with species 0, so it jumps to another
    // when that one is gone. With none left the frame is not counted at all, which keeps such
    // frames out of the means.
    const auto followed = std::ranges::find(creatures, 0, &Creature::species);
    if (followed == creatures.end()) return;
    const auto isOnScreen = [&](Point place) {
      // Half extents: the view is 5.6 wide and 10 high, with its very edge outside.
      const Point offset = place - followed->position;
      return std::abs(offset.x) < 2.8F && std::abs(offset.y) < 5;
    };
    ++frames;
    ++_lull;
    // Judged before this frame's events can reset the lull. If the next event on screen comes 10
    // frames after the five seconds are up, exactly 10 frames count as dull, its own included.
    if (_lull > 5 * kFramesPerSecond) ++dullFrames;
    for (const Event& event : world.Events()) {
      if (!isOnScreen(event.place)) continue;
      _lull = 0;
      ++events;
      blows += std::holds_alternative<Struck>(event.what);
    }
    for (const Creature& creature : creatures) {
      // The followed creature counts itself here and in the next sum, so both means are at least
      // 1.
      onScreen += isOnScreen(creature.position);
      inRange += SquareDistance(creature.position, followed->position) < 15 * 15;
    }
  }

  double frames = 0, dullFrames = 0, events = 0, blows = 0, onScreen = 0, inRange = 0;

 private:
  // Play keeps one camera for all its seeds, so a lull runs on from one season into the next.
  int _lull = 0;
};

/// Means over the seeds, so a yes or no becomes a share.
struct Figures {
  double bred = 0, survived = 0, won = 0, rank = 0, lasted = 0, dna = 0;
  double born = 0, starved = 0, killed = 0, aged = 0;
  double length = 0, speciesLeft = 0;
  double wonByDiet[3] = {};
  // Holds plain sums over all seasons, unlike the weighted means above, so a long season counts
  // for more in the screen figures.
  Camera camera;

  // With frames but no events this is infinity, which fails the limit in ExpectLively.
  double SecondsPerEvent() const { return camera.frames / kFramesPerSecond / camera.events; }
  double DullShare() const { return camera.dullFrames / camera.frames; }
};

// Needs a finished season, since it reads every member's outcome. With 10 seeds the weight is 0.1,
// so three wins make `won` 0.3.
void Tally(const Season& season, double weight, Figures& figures) {
  const Member& player = season.Members().front();
  const Species& species = season.SpeciesOf(player);
  const int frames = season.GetWorld().Frame();
  figures.bred += weight * (species.generation > 1);
  figures.survived += weight * !player.outcome->isExtinct;
  figures.won += weight * (player.outcome->rank == 1);
  figures.rank += weight * player.outcome->rank;
  // A species that never died out lasted the whole season. The weight comes first so that the
  // division is not one of integers.
  figures.lasted += weight * species.extinctAt.value_or(frames) / kFramesPerSecond;
  figures.dna += weight * season.DnaOf(player);
  figures.born += weight * species.born;
  figures.starved += weight * species.starved;
  figures.killed += weight * species.killed;
  figures.aged += weight * species.aged;
  figures.length += weight * frames / kFramesPerSecond;
  for (const Member& member : season.Members()) {
    figures.speciesLeft += weight * !member.outcome->isExtinct;
  }
  const Traits& winner = *season.SpeciesOf(*season.Ranking().front()).newest;
  // Jaws alone give 1, jaws with a grazing mouth 2, and anything without jaws 0. Play prints them
  // in this order.
  figures.wonByDiet[!winner.jaws ? 0 : !winner.grazingMouth ? 1 : 2] += weight;
}

/// The player starts with the first design, and moves on to each next one as soon as DNA allows.
Figures Play(std::string_view label, Mode mode, const std::vector<std::string>& designs) {
  const Rules rules(mode);
  const int dna = rules.season.seasonInitDNAs.front();
  Figures f;
  for (int seed = 1; seed <= Seeds(); ++seed) {
    Season season(1, rules, seed, 0);
    // The same DNA is the player's stake and the first design's budget; value() throws if that
    // design is refused.
    season.Seat(1, "Player", dna, Body::Designed(designs.front(), dna, rules.game).value());
    for (int step = 0; season.Status() != SeasonStatus::Finish; ++step) {
      season.Step();
      if (season.Status() == SeasonStatus::OnGoing) f.camera.Watch(season.GetWorld());
      const Member& player = season.Members().front();
      // The number of bodies is also the index of the next design: with one body, designs[1] is
      // tried. When the counts are equal none is left, and the index would pass the end. A refused
      // design is tried again five seconds later.
      if (step % (5 * kFramesPerSecond) != 0 || player.bodies.size() == designs.size()) continue;
      auto next = Body::Designed(designs[player.bodies.size()], season.DnaOf(player), rules.game);
      if (next) season.AddBody(player, std::move(*next));
    }
    Tally(season, 1.0 / Seeds(), f);
  }
  const Camera& camera = f.camera;
  fmt::print(
      "{}: bred {:.2f}, survived {:.2f}, won {:.2f}, rank {:.1f}, lasted {:.0f} s, DNA {:.0f}; "
      "born {:.0f}, starved {:.0f}, killed {:.0f}, aged {:.0f}\n"
      "  season: {:.0f} s, {:.1f} species left; won by grazers {:.2f}, hunters {:.2f}, "
      "omnivores {:.2f}\n"
      "  screen: an event every {:.1f} s, a blow every {:.1f} s, {:.1f}% past 5 s without any; "
      "{:.1f} creatures, {:.0f} in drawing range\n",
      label, f.bred, f.survived, f.won, f.rank, f.lasted, f.dna, f.born, f.starved, f.killed,
      f.aged, f.length, f.speciesLeft, f.wonByDiet[0], f.wonByDiet[1], f.wonByDiet[2],
      f.SecondsPerEvent(), camera.frames / kFramesPerSecond / camera.blows, 100 * f.DullShare(),
      camera.onScreen / camera.frames, camera.inRange / camera.frames);
  return f;
}

void ExpectLively(const Figures& figures) {
  EXPECT_LT(figures.SecondsPerEvent(), 3);
  EXPECT_LT(figures.DullShare(), 0.1);
}

TEST(Balance, AFirstDesignLivesToBreed) {
  for (const auto& [label, design] : {std::pair("grazer", Grazer()), {"hunter", Hunter()}}) {
    const Figures figures = Play(label, Mode::Survival, {design});
    // A share of seasons: with 10 seeds, at least nine must breed.
    EXPECT_GT(figures.bred, 0.8) << label;
    ExpectLively(figures);
  }
}

TEST(Balance, AMouthlessDesignDiesOut) {
  const Figures figures = Play("mouthless", Mode::Survival, {Mouthless()});
  // An exact comparison works because only zeros were added, so a single season with offspring
  // fails it.
  EXPECT_EQ(figures.bred, 0);
  EXPECT_EQ(figures.survived, 0);
}

TEST(Balance, AGrazerThatEvolvesCanWin) {
  EXPECT_GT(Play("evolving grazer", Mode::Survival,
                 {Grazer(), Design({"zui1", "eye", "eye", "qi", "qi", "ci"}, 2),
                  Design({"zui1", "eye2", "qi", "qi", "ci", "ci"}, 5),
                  Design({"zui1", "eye2", "qi", "penzui", "ci", "ci", "ci"}, 8)})
                .won,
            0);
}

TEST(Balance, AHunterThatEvolvesCanWin) {
  EXPECT_GT(Play("evolving hunter", Mode::Survival,
                 {Hunter(), Design({"zui2", "eye", "eye", "qi", "qi"}, 3),
                  Design({"zui2", "eye2", "qi", "qi", "ci"}, 6),
                  Design({"zui2", "eye2", "qi", "penzui", "ci", "ci"}, 8)})
                .won,
            0);
}

TEST(Balance, ABattleIsFoughtOutOverMinutes) {
  const Figures figures =
      Play("fighter", Mode::Battle, {Design({"zui2", "eye2", "qi", "ci", "ci"}, 4)});
  EXPECT_EQ(figures.bred, 0);
  EXPECT_GT(figures.lasted, 120);
  EXPECT_LT(figures.speciesLeft, 5);
  ExpectLively(figures);
}

}  // namespace
}  // namespace Ovanta::Server
