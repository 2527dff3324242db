// The boss record's two clearings, field by field: the reset before every
// boss, and the parking of a beaten boss that lets its explosions play out;
// and the pictures over destroyed weak points of both sizes.
#include "spine_fixture.h"

#include <optional>
#include <ostream>
#include <string>

#include "common/resource_indices.h"
#include "play/bosses.h"

namespace spine {
namespace {

// Every field of the record gets a value of its own that neither clearing
// gives, so a field that is kept shows as kept and a field written from
// the wrong neighbour shows as well.
void scribble(BossState* boss) {
    int n = 3;
    const auto next = [&n] { return n++; };
    const auto nextFloat = [&n] { return static_cast<float>(n++) + 0.5f; };
    boss->present = next();
    boss->defeated = next();
    boss->bossScore = next();
    for (BossPart& part : boss->parts) {
        part.active = next();
        part.destroyed = next();
        part.kind = next();
        part.x1 = nextFloat();
        part.y1 = nextFloat();
        part.x2 = nextFloat();
        part.y2 = nextFloat();
        for (BossGun& gun : part.guns) {
            gun = BossGun{next(), next(), next()};
        }
        part.moveKind = next();
        part.movePhase = next();
        part.heading = nextFloat();
        part.chainA = next();
        part.chainB = next();
        part.anchorAX = nextFloat();
        part.anchorAY = nextFloat();
        part.anchorBX = nextFloat();
        part.anchorBY = nextFloat();
        part.chainAngle = nextFloat();
        for (BossChainLink& link : part.chainLinks) {
            link.x = nextFloat();
            link.y = nextFloat();
        }
        part.fireTimer = next();
        part.explosionX = next();
        part.explosionY = next();
        part.exploding = next();
        part.explosionFrame = next();
        part.explosionCount = next();
        for (BossTarget& t : part.targets) {
            t.x = nextFloat();
            t.y = nextFloat();
            t.radius = next();
            t.active = next();
            t.destroyed = next();
            t.hp = next();
            t.score = next();
            t.explosionActive = next();
            t.explosionFrame = next();
        }
    }
}

// What a clearing leaves where the two differ; an empty value: kept.
struct ClearingCase {
    const char* name;
    void (*clear)(BossState*);
    int present;
    std::optional<int> partActive;
    std::optional<int> partDestroyed;
    std::optional<int> explosionPoint;     // explosionX and explosionY
    std::optional<int> explosionCounters;  // exploding, explosionFrame, explosionCount
    int targetActive;
    std::optional<int> targetExplosion;  // explosionActive and explosionFrame
};

void PrintTo(const ClearingCase& c, std::ostream* out) { *out << c.name; }

class BossRecordClearing : public ::testing::TestWithParam<ClearingCase> {};

template <typename T>
void expectLeft(const char* field, T actual, std::optional<int> want, T before) {
    if (want) {
        EXPECT_EQ(actual, static_cast<T>(*want)) << field;
    } else {
        EXPECT_EQ(actual, before) << field << " is kept";
    }
}

TEST_P(BossRecordClearing, LeavesEveryFieldAsTheRecordPrescribes) {
    const ClearingCase& c = GetParam();
    BossState boss;
    scribble(&boss);
    const BossState before = boss;
    c.clear(&boss);

    EXPECT_EQ(boss.present, c.present);
    EXPECT_EQ(boss.defeated, 1);
    EXPECT_EQ(boss.bossScore, 0);
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const BossPart& part = boss.parts[slot];
        const BossPart& old = before.parts[slot];
        expectLeft("active", part.active, c.partActive, old.active);
        expectLeft("destroyed", part.destroyed, c.partDestroyed, old.destroyed);
        EXPECT_EQ(part.kind, 0);
        EXPECT_EQ(part.x1, -128.0f);
        EXPECT_EQ(part.y1, -128.0f);
        EXPECT_EQ(part.x2, -128.0f);
        EXPECT_EQ(part.y2, -128.0f);
        for (const BossGun& gun : part.guns) {
            EXPECT_EQ(gun.enabled, 0);
            EXPECT_EQ(gun.dx, 0);
            EXPECT_EQ(gun.dy, 0);
        }
        EXPECT_EQ(part.moveKind, 0);
        EXPECT_EQ(part.movePhase, 0);
        EXPECT_EQ(part.heading, 0.0f);
        EXPECT_EQ(part.chainA, 0);
        EXPECT_EQ(part.chainB, 0);
        EXPECT_EQ(part.anchorAX, 0.0f);
        EXPECT_EQ(part.anchorAY, 0.0f);
        EXPECT_EQ(part.anchorBX, 0.0f);
        EXPECT_EQ(part.anchorBY, 0.0f);
        EXPECT_EQ(part.chainAngle, 0.0f);
        for (const BossChainLink& link : part.chainLinks) {
            EXPECT_EQ(link.x, 0.0f);
            EXPECT_EQ(link.y, 0.0f);
        }
        EXPECT_EQ(part.fireTimer, 0);
        expectLeft("explosionX", part.explosionX, c.explosionPoint, old.explosionX);
        expectLeft("explosionY", part.explosionY, c.explosionPoint, old.explosionY);
        expectLeft("exploding", part.exploding, c.explosionCounters, old.exploding);
        expectLeft("explosionFrame", part.explosionFrame, c.explosionCounters, old.explosionFrame);
        expectLeft("explosionCount", part.explosionCount, c.explosionCounters, old.explosionCount);
        for (int i = 0; i < BOSS_TARGETS_PER_PART; ++i) {
            SCOPED_TRACE("weak point " + std::to_string(i));
            const BossTarget& t = part.targets[i];
            EXPECT_EQ(t.x, -128.0f);
            EXPECT_EQ(t.y, -128.0f);
            EXPECT_EQ(t.radius, 0);
            EXPECT_EQ(t.active, c.targetActive);
            EXPECT_EQ(t.destroyed, 1);
            EXPECT_EQ(t.hp, 0);
            EXPECT_EQ(t.score, 0);
            expectLeft("explosionActive", t.explosionActive, c.targetExplosion, old.targets[i].explosionActive);
            expectLeft("explosionFrame", t.explosionFrame, c.targetExplosion, old.targets[i].explosionFrame);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ResetAndBeaten, BossRecordClearing,
    ::testing::Values(
        // No boss: everything parked, inactive and destroyed.
        ClearingCase{"reset", resetBossState, 0, 0, 1, -128, 0, 0, 0},
        // A beaten boss: the parts' flags and every explosion play on, the
        // weak points read active and destroyed.
        ClearingCase{"beaten", clearDefeatedBoss, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1,
                     std::nullopt}),
    [](const ::testing::TestParamInfo<ClearingCase>& info) { return std::string(info.param.name); });

// ---- Pictures over destroyed weak points ----

using BossWrecks = SpineFixture;

TEST_F(BossWrecks, EachSizeOfDestroyedWeakPointHasItsPictureCentredOnIt) {
    // Kind 15 spawned at (320, 300): box corner (206, 108); weak point 0 is
    // small at (240, 124), weak point 4 large at (320, 172).
    BossState& boss = game->bossState;
    resetBossState(&boss);
    setUpBossPart(&boss, 15, 0, 320, 300);
    boss.parts[0].targets[0].destroyed = 1;
    boss.parts[0].targets[4].destroyed = 1;
    HeadlessEnableLog(true);
    HeadlessClearLog();
    drawBoss(&game->graphicTable, &game->bossWaypoints, &boss, &game->soundTable);
    const std::vector<KitCall> draws = callsOf(HeadlessCallLog(), KitOp::DrawImageAt);
    HeadlessEnableLog(false);

    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].c, GRAPHIC_FIRST_BOSS + 14);
    EXPECT_EQ(std::make_pair(draws[0].a, draws[0].b), std::make_pair(206, 108));
    EXPECT_EQ(draws[1].c, GRAPHIC_BROKEN_WEAK_POINT);
    EXPECT_EQ(std::make_pair(draws[1].a, draws[1].b), std::make_pair(240 - 16, 124 - 16));
    EXPECT_EQ(draws[2].c, GRAPHIC_TESSVANE);
    EXPECT_EQ(std::make_pair(draws[2].a, draws[2].b), std::make_pair(320 - 32, 172 - 32));
}

}  // namespace
}  // namespace spine
