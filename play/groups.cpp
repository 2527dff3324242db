/*
 * Runs four enemy waves of ten members each over the shared EnemyGroups record. updateEnemyGroups
 * closes a wave once every member is gone. After relaunchDelay reaches RELAUNCH_FRAMES it restarts
 * the wave with a kind no other group is flying, and lets members enter as ENTRY_RULES allows.
 * flyGroupMembers moves each entered member along its kind's FIGURES legs until it leaves the
 * screen band and is parked. hitGroupMembers scores members touched by player shots and adds the
 * formation bonus when all ten fall. drawEnemyGroups draws members, then explosions, then bonus
 * popups.
 */
#include "play/groups.h"

#include <climits>

#include "platform/kit.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "play/scoring.h"
#include "play/shots.h"
#include "common/digits.h"
#include "common/resource_indices.h"
#include "common/records.h"

namespace {

// Kinds run from 1 to 15; the tables below hold KIND_COUNT + 1 rows so a kind indexes them
// directly, and row 0 is a placeholder.
constexpr int KIND_COUNT = 15;
// A finished wave waits until relaunchDelay reaches this before launchEnemyGroup starts the next
// one.
constexpr int RELAUNCH_FRAMES = 50;
constexpr int MEMBER_RADIUS = 16;
constexpr int MEMBER_SCORE = 100;
constexpr int FORMATION_BONUS = 500;
constexpr int BONUS_POPUP_FRAMES = 50;
constexpr int SMALL_DIGIT_STEP = 16;
// Off-screen spot for parked members and idle explosions, past the leave band on both axes.
constexpr float PARKED = -128.0f;
// A member is taken off once it reaches this band around the screen.
constexpr float LEAVE_LEFT = -64.0f;
constexpr float LEAVE_RIGHT = 704.0f;
constexpr float LEAVE_TOP = -64.0f;
constexpr float LEAVE_BOTTOM = 544.0f;
// Kind 12 moves 8 pixels per frame along its aimed heading, split into x and y by flyMember.
constexpr float AIMED_SPEED = 8.0f;

// Group g flies from stage 1, 5, 9 and 13 on.
bool groupUnlocked(int group, int stage) {
    return stage >= 1 + 4 * group;
}

// How the members of a wave enter: one at a time, two at a time (an even
// member with the next odd one), or the whole wave at once.
enum class Shape { Single, Pair, All };

// One row of ENTRY_RULES, read by launchGroupMembers for every member not yet launched.
struct EntryRule {
    Shape shape;
    int threshold;  // launchTimer must exceed it; not used by All
};

// Indexed by kind. Because enterMember sets launchTimer back to 0, Single and Pair admit one entry
// per wait. Take kind 2 (Pair, 18): member 0 enters once launchTimer exceeds 18. Member 1 follows
// in the same pass because member 0 is now launched. Member 2 then sees a timer of 0 and waits for
// it to pass 18 again. The All kinds, 4 and 7, put all ten members in on one call.
constexpr EntryRule ENTRY_RULES[KIND_COUNT + 1] = {
    {Shape::Single, INT_MAX},  // no kind 0
    {Shape::Single, 6},  {Shape::Pair, 18},   {Shape::Pair, 8},    {Shape::All, 0},
    {Shape::Single, 10}, {Shape::Pair, 8},    {Shape::All, 0},     {Shape::Single, 8},
    {Shape::Pair, 15},   {Shape::Single, 7},  {Shape::Single, 10}, {Shape::Single, 10},
    {Shape::Single, 5},  {Shape::Single, 8},  {Shape::Single, 8},
};

// Where a member of each kind enters, with whatever else its kind sets.
// Random draws come in the order of the rules: x or y first, then age or
// heading.
void placeEnteringMember(EnemyGroupMember* member, int index, int side, const PlayState* play) {
    // side picks the edge for kinds 1, 5, 10, 11, 14 and 15, and index parity picks it for kinds
    // 2, 3, 6, 8 and 9. With side 0, kind 1 enters at x 640, and its first leg carries it left at
    // 6 per frame.
    const bool even = index % 2 == 0;
    const bool left = side == 0;
    float x = 0.0f;
    // The default y of -16 and the edge x values of -16 and 656 lie inside the leave band (-64 to
    // 704), so a new member is not parked on its first move.
    float y = -16.0f;
    switch (member->kind) {
        case 1: x = left ? 640.0f : 0.0f; break;
        case 2: x = even ? 128.0f : 512.0f; break;
        case 3:
        case 6:
        case 9: x = even ? 32.0f : 608.0f; break;
        case 4: x = static_cast<float>(32 + RandomUpTo(576)); break;
        case 5:
            x = left ? -16.0f : 656.0f;
            y = 128.0f;
            break;
        case 7: x = static_cast<float>(128 + RandomUpTo(384)); break;
        case 8:
            x = even ? -16.0f : 656.0f;
            y = static_cast<float>(8 + RandomUpTo(152));
            // Kind 8 starts with a negative age. Its first leg, used until age 0, slides it in
            // sideways at 5 per frame: the even member rightwards from -16, the odd one (mirrored
            // by parity) leftwards from 656. It then stops until age 100 and afterwards drops at 3
            // per frame.
            member->age = -50 - RandomUpTo(70);
            break;
        case 10:
        case 15: x = left ? 16.0f : 624.0f; break;
        case 11:
            x = left ? -16.0f : 656.0f;
            y = static_cast<float>(16 + RandomUpTo(224));
            break;
        case 12:
            x = static_cast<float>(32 + RandomUpTo(576));
            y = 0.0f;
            // The heading is fixed once here, from the entry point towards the player's position
            // on this frame, and flyMember keeps flying it.
            member->heading = aimHeading(x, y, play->playerX, play->playerY);
            break;
        case 13: x = static_cast<float>(64 + RandomUpTo(512)); break;
        case 14: x = left ? 32.0f : 608.0f; break;
        default: break;
    }
    member->x = x;
    member->y = y;
}

// Marking the member launched is what lets an odd Pair partner enter in the same pass. Resetting
// launchTimer paces the next Single or Pair entry. The explosion fields start at the entry point,
// inactive.
void enterMember(EnemyGroup* group, int index, const PlayState* play) {
    EnemyGroupMember& member = group->members[index];
    member.launched = 1;
    placeEnteringMember(&member, index, group->side, play);
    if (member.kind != 8) {
        member.age = 0;
    }
    group->launchTimer = 0;
    member.score = MEMBER_SCORE;
    member.radius = MEMBER_RADIUS;
    member.explosionActive = 0;
    member.explosionFrame = 0;
    member.explosionX = member.x;
    member.explosionY = member.y;
}

void launchGroupMembers(int g, EnemyGroups* groups, const PlayState* play) {
    EnemyGroup& group = groups->groups[g];
    for (int i = 0; i < GROUP_SIZE; ++i) {
        const EnemyGroupMember& member = group.members[i];
        // Entered members are skipped. So is any kind outside 1..15, which would read row 0 or
        // past the table.
        if (member.launched == 1 || member.kind < 1 || member.kind > KIND_COUNT) {
            continue;
        }
        const EntryRule rule = ENTRY_RULES[member.kind];
        bool enters = false;
        switch (rule.shape) {
            case Shape::Single: enters = group.launchTimer > rule.threshold; break;
            case Shape::Pair:
                // The odd member follows its even partner whatever the timer.
                enters = i % 2 == 0 ? group.launchTimer > rule.threshold
                                    : group.members[i - 1].launched == 1;
                break;
            case Shape::All: enters = true; break;
        }
        if (enters) {
            enterMember(&group, i, play);
        }
    }
}

// Looks at all four groups, the caller's own included.
bool kindFlown(const EnemyGroups* groups, int kind) {
    for (const EnemyGroup& group : groups->groups) {
        if (group.kind == kind) {
            return true;
        }
    }
    return false;
}

// A wave starts once relaunchDelay reaches RELAUNCH_FRAMES. gone is cleared for all members, so
// waiting members count as present and are drawn at their parked spot, and the kind is picked on
// the same call. Entry attempts then repeat on each call until all ten are launched, when
// launching drops to 0.
void launchEnemyGroup(PlayState* play, EnemyGroups* groups, int g) {
    EnemyGroup& group = groups->groups[g];
    if (group.relaunchDelay >= RELAUNCH_FRAMES) {
        group.launching = 1;
        group.relaunchDelay = 0;
        group.pickKind = 1;
        group.armed = 1;
        for (EnemyGroupMember& member : group.members) {
            member.gone = 0;
        }
    }
    if (group.launching != 1) {
        return;
    }
    if (group.pickKind == 1) {
        group.pickKind = 0;
        // The group's own kind is 0 by now, so it may fly its last kind again.
        int kind;
        // Retries until no group holds the kind; at most three other groups hold one, leaving at
        // least 12 of the 15 free.
        do {
            kind = RandomUpTo(KIND_COUNT - 1) + 1;
        } while (kindFlown(groups, kind));
        group.kind = kind;
        // flyMember mirrors Side kinds when side is 1.
        group.side = RandomUpTo(1);
        for (EnemyGroupMember& member : group.members) {
            member.kind = kind;
        }
    }
    launchGroupMembers(g, groups, play);
    // Recounted from the flags on each call rather than kept up as members enter.
    group.launchedCount = 0;
    for (const EnemyGroupMember& member : group.members) {
        group.launchedCount += member.launched;
    }
    if (group.launchedCount == GROUP_SIZE) {
        group.launching = 0;
    }
}

// How a member's velocity is mirrored: by the group's side, by the parity of
// the member's index, or not at all.
enum class Mirror { None, Side, Parity };

// One stretch of a figure: the velocity while the age is below `untilAge`.
struct Leg {
    int untilAge;
    float vx;
    float vy;
};

// legCount legs are used, in rising untilAge order; the last uses ALWAYS, so every age finds a
// leg.
struct Figure {
    Mirror mirror;
    int legCount;
    Leg legs[13];
};

constexpr int ALWAYS = INT_MAX;
constexpr float DIAGONAL = 2.2f;  // kind 9's zig-zag legs

// Indexed by kind. Kind 3 shows the lookup: an even member moves (0, 4) for ages 0 to 94, (4, 0)
// for 95 to 199, then (0, -4) until it leaves at the top. Its odd partner, mirrored by parity,
// goes left instead of right in the middle leg.
const Figure FIGURES[KIND_COUNT + 1] = {
    {Mirror::None, 1, {{ALWAYS, 0, 0}}},
    {Mirror::Side, 5, {{105, -6, 1}, {210, 6, 1}, {315, -6, 1}, {368, 6, 1}, {ALWAYS, 0, 4}}},
    {Mirror::Parity, 2, {{100, 0, 2}, {ALWAYS, 4, 2}}},
    {Mirror::Parity, 3, {{95, 0, 4}, {200, 4, 0}, {ALWAYS, 0, -4}}},
    {Mirror::None, 3, {{30, 0, 5}, {150, 0, 0}, {ALWAYS, 0, 3}}},
    {Mirror::Side, 8, {{30, 3, -3}, {60, 3, 3}, {90, 3, -3}, {120, 3, 3}, {150, 3, -3},
                       {180, 3, 3}, {210, 3, -3}, {ALWAYS, 3, 3}}},
    {Mirror::Parity, 13, {{15, 0, 5}, {65, 5, 0}, {80, 0, 5}, {130, -5, 0}, {145, 0, 5},
                          {195, 5, 0}, {210, 0, 5}, {260, -5, 0}, {275, 0, 5}, {325, 5, 0},
                          {340, 0, 5}, {390, -5, 0}, {ALWAYS, 0, 5}}},
    {Mirror::Parity, 3, {{30, 0, 5}, {150, 0, 0}, {ALWAYS, 1, 3}}},
    {Mirror::Parity, 3, {{0, 5, 0}, {100, 0, 0}, {ALWAYS, 0, 3}}},
    {Mirror::Parity, 5, {{35, DIAGONAL, DIAGONAL}, {70, -DIAGONAL, DIAGONAL}, {105, DIAGONAL, DIAGONAL},
                         {140, -DIAGONAL, DIAGONAL}, {ALWAYS, DIAGONAL, DIAGONAL}}},
    {Mirror::Side, 3, {{95, 0, 5}, {216, 5, 0}, {ALWAYS, 0, -5}}},
    {Mirror::Side, 1, {{ALWAYS, 4, 0}}},
    {Mirror::None, 1, {{ALWAYS, 0, 0}}},  // flies its heading instead
    {Mirror::None, 1, {{ALWAYS, 0, 3}}},
    {Mirror::Side, 11, {{20, 0, 4}, {116, 6, 0}, {136, 0, 4}, {232, -6, 0}, {252, 0, 4},
                        {348, 6, 0}, {368, 0, 4}, {464, -6, 0}, {484, 0, 4}, {580, 6, 0},
                        {ALWAYS, 0, 4}}},
    {Mirror::Side, 2, {{100, 3, 3}, {ALWAYS, 3, -3}}},
};

// Members of this kind ignore FIGURES and fly their heading.
constexpr int AIMED_KIND = 12;

// Takes a member off: parked, harmless and gone; `launched` stays so it does
// not enter again in this wave, and its explosion is left alone.
void parkMember(EnemyGroupMember* member) {
    member->x = PARKED;
    member->y = PARKED;
    member->radius = 0;
    member->gone = 1;
    member->kind = 0;
    member->age = 0;
    member->score = 0;
    member->heading = 0.0f;
}

// The leg is picked by the age before this move, and age counts up only afterwards. A member past
// the leave band is parked at once, which ends its part in the wave.
void flyMember(EnemyGroupMember* member, int index, int side) {
    float vx = 0.0f;
    float vy = 0.0f;
    if (member->kind == AIMED_KIND) {
        vx = AIMED_SPEED * cosRounded(member->heading);
        vy = -AIMED_SPEED * sinRounded(member->heading);
    } else if (member->kind >= 1 && member->kind <= KIND_COUNT) {
        const Figure& figure = FIGURES[member->kind];
        const Leg* leg = &figure.legs[figure.legCount - 1];
        for (int i = 0; i < figure.legCount; ++i) {
            if (member->age < figure.legs[i].untilAge) {
                leg = &figure.legs[i];
                break;
            }
        }
        vx = leg->vx;
        vy = leg->vy;
        if ((figure.mirror == Mirror::Side && side == 1) ||
            (figure.mirror == Mirror::Parity && index % 2 == 1)) {
            // Only x is mirrored; the vertical motion is the same on both sides.
            vx = -vx;
        }
    }
    member->x += vx;
    member->y += vy;
    ++member->age;
    if (member->x <= LEAVE_LEFT || member->x >= LEAVE_RIGHT || member->y <= LEAVE_TOP ||
        member->y >= LEAVE_BOTTOM) {
        parkMember(member);
    }
}

// Score is added, and the explosion and popup are placed from the member's fields, before
// parkMember wipes them, so this order must hold. killCount reaches GROUP_SIZE only if all ten of
// the wave are shot down; members lost off the screen never count.
void shootDown(EnemyGroup* group, EnemyGroupMember* member, PlayState* play,
               const SoundTable* sounds) {
    playSound(sounds, SOUND_SMALL_EXPLOSION);
    play->score += member->score;
    raiseGaugeUnlessBurst(play, 1);
    ++group->killCount;
    if (group->killCount == GROUP_SIZE) {
        playSound(sounds, SOUND_FORMATION_BONUS);
        play->score += FORMATION_BONUS;
        group->bonusPopupX = truncateToInt(member->x);
        group->bonusPopupY = truncateToInt(member->y);
        group->bonusPopupTimer = BONUS_POPUP_FRAMES;
    }
    member->explosionActive = 1;
    member->explosionFrame = 0;
    // Offset by 16 like the member's image, so the explosion's corner sits where that image's
    // corner was.
    member->explosionX = member->x - 16.0f;
    member->explosionY = member->y - 16.0f;
    parkMember(member);
}

// An explosion shows one cell per call for frames 0 to EXPLOSION_LAST_FRAME and is switched off on
// the call after; explosionFrame still rises once more then.
void drawGroupExplosions(EnemyGroups* groups, const GraphicTable* graphics) {
    for (EnemyGroup& group : groups->groups) {
        for (EnemyGroupMember& member : group.members) {
            if (member.explosionActive != 1) {
                continue;
            }
            if (member.explosionFrame <= EXPLOSION_LAST_FRAME) {
                drawImage(graphics, GRAPHIC_EXPLOSION + explosionCell(member.explosionFrame),
                          truncateToInt(member.explosionX), truncateToInt(member.explosionY));
            } else {
                member.explosionActive = 0;
            }
            raiseSaturating(&member.explosionFrame);
        }
    }
}

// The popup blinks: it is left out whenever the count just reached a
// multiple of 3, and rests at 1 once it has run down.
void drawFormationBonus(EnemyGroups* groups, const GraphicTable* graphics) {
    for (EnemyGroup& group : groups->groups) {
        // From BONUS_POPUP_FRAMES (50), the timer is drawn at 49 down to 1 and skipped at the 16
        // multiples of 3 between, so the popup shows on 33 frames.
        if (group.bonusPopupTimer <= 1) {
            continue;
        }
        --group.bonusPopupTimer;
        if (group.bonusPopupTimer % 3 == 0) {
            continue;
        }
        drawImage(graphics, GRAPHIC_BONUS, group.bonusPopupX, group.bonusPopupY);
        // FORMATION_BONUS fits the three small digits, placed 14 pixels below the bonus label.
        drawDigits(graphics, GRAPHIC_NUMBER_SMALL, FORMATION_BONUS, 3, group.bonusPopupX,
                   group.bonusPopupY + 14, SMALL_DIGIT_STEP);
    }
}

}  // namespace

// Every member starts gone, so the next updateEnemyGroups treats each wave as over and begins
// counting relaunchDelay. Kinds, flags and timers are zeroed by the value-initialisation.
void clearEnemyGroups(EnemyGroups* groups) {
    groups->groupFireTimer = 0;
    for (EnemyGroup& group : groups->groups) {
        group = EnemyGroup{};
        for (EnemyGroupMember& member : group.members) {
            member.x = PARKED;
            member.y = PARKED;
            member.gone = 1;
            member.explosionX = PARKED;
            member.explosionY = PARKED;
        }
    }
}

// The first pass covers all four groups, locked ones too, so a group that unlocks with its delay
// already at RELAUNCH_FRAMES launches on that frame. The reset repeats on every call while the
// wave stays gone, and the launch pass runs after it.
void updateEnemyGroups(PlayState* play, EnemyGroups* groups) {
    for (EnemyGroup& group : groups->groups) {
        group.goneCount = 0;
        for (const EnemyGroupMember& member : group.members) {
            group.goneCount += member.gone;
        }
        if (group.goneCount == GROUP_SIZE) {
            // The wave is over; the next one starts after RELAUNCH_FRAMES.
            raiseSaturating(&group.relaunchDelay);
            group.kind = 0;
            group.pickKind = 0;
            group.armed = 0;
            group.killCount = 0;
            for (EnemyGroupMember& member : group.members) {
                member.launched = 0;
            }
        }
    }
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        if (groupUnlocked(g, play->stage)) {
            launchEnemyGroup(play, groups, g);
        }
    }
}

// Moves only members that have entered and are not parked; waiting and parked ones keep their
// positions.
void flyGroupMembers(int group, EnemyGroups* groups) {
    EnemyGroup& flying = groups->groups[group];
    for (int i = 0; i < GROUP_SIZE; ++i) {
        EnemyGroupMember& member = flying.members[i];
        if (member.launched == 1 && member.gone == 0) {
            flyMember(&member, i, flying.side);
        }
    }
}

void hitGroupMembers(EnemyGroups* groups, PlayState* play, PlayerShots* shots,
                     const SoundTable* sounds) {
    // Parked members and free shot slots have radius 0 at one point and never
    // touch, so no flag needs reading; a member or shot used up here is
    // parked at once and takes no further part.
    const int stage = play->stage;
    // Collects hits so testExtraLife runs once, after every score from this call is added.
    bool anyHit = false;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        if (!groupUnlocked(g, stage)) {
            continue;
        }
        EnemyGroup& group = groups->groups[g];
        for (EnemyGroupMember& member : group.members) {
            for (PlayerShot& shot : shots->shots) {
                if (!circlesTouchBoxFirst(member.x, member.y, member.radius, shot.x, shot.y,
                                          shot.radius)) {
                    continue;
                }
                shootDown(&group, &member, play, sounds);
                clearPlayerShot(&shot);
                anyHit = true;
            }
        }
    }
    if (anyHit) {
        testExtraLife(play);
    }
}

// Explosions and popups are drawn after all members so they lie on top. GRAPHIC_SHIP + kind picks
// each member's image.
void drawEnemyGroups(EnemyGroups* groups, const GraphicTable* graphics) {
    for (const EnemyGroup& group : groups->groups) {
        for (const EnemyGroupMember& member : group.members) {
            if (member.gone == 0) {
                // Members still waiting to enter are parked and drawn off the screen.
                drawImage(graphics, GRAPHIC_SHIP + member.kind, truncateToInt(member.x - 16.0f),
                          truncateToInt(member.y - 16.0f));
            }
        }
    }
    drawGroupExplosions(groups, graphics);
    drawFormationBonus(groups, graphics);
}
