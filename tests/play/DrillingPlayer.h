// A scripted player of the drilling game. It steers by dragging, sees only what is on the screen, and changes its mind
// four times a second.
#pragma once

#include "drive/Driver.h"
#include "minigames/drilling/LandObjects.h"
#include "minigames/drilling/SimgameExcavation.h"

// What the player cares about; with none of it, it goes straight down.
struct DrillingPlayer {
    bool avoidsRocks = false;
    bool seeksPickups = false;
    bool seeksDeposits = false;

    // Plays the run that has been started to its end, and gives the seconds that it took.
    double play(Driver& driver, const SimgameExcavation& screen) const {
        constexpr Vec2 finger{540, 900};
        constexpr double reaction = 0.25;
        double seconds = 0;
        driver.press(finger);
        for (; seconds < 300 && !driver.find("#panelEnd"); seconds += reaction) {
            driver.move(finger + bestHeading(screen) * Vec2{100, -100});
            driver.wait(reaction);
        }
        driver.release(finger);
        driver.wait(0.3);
        return seconds;
    }

private:
    Vec2 bestHeading(const SimgameExcavation& screen) const {
        Vec2 best{0, -1};
        for (float degrees = -165; degrees <= -15 && screen.roleHand->bControl; degrees += 15) {
            const Vec2 heading = Vec2::fromAngle(degrees);
            if (worth(screen, heading) > worth(screen, best)) best = heading;
        }
        return best;
    }

    // Depth gained, plus what lies along the line: the nearer, the more it counts.
    float worth(const SimgameExcavation& screen, Vec2 heading) const {
        constexpr float sight = 700, headRadius = 46;
        const Vec2 head = screen.roleHand->localPostion();
        if (std::abs(head.x + heading.x * 110 - 540) > 535) return -100;
        float sum = -heading.y;
        for (const Handle<SimgameObject>& object : screen.map->listSimgameObject) {
            if (!object || object->isContact) continue;
            const Vec2 offset = object->node.localPosition() - head;
            const float ahead = offset.x * heading.x + offset.y * heading.y;
            const bool inLine = distance(offset, heading * ahead) < object->node.size().x * 0.44f + headRadius;
            if (inLine && ahead > 0 && ahead < sight) sum += appeal(*object) * std::pow(1 - ahead / sight, 2.f);
        }
        return sum;
    }

    float appeal(const SimgameObject& object) const {
        if (auto* rock = dynamic_cast<const LandStone*>(&object)) return avoidsRocks ? -1.5f * rock->timeMove : 0;
        if (dynamic_cast<const LandMine*>(&object)) return seeksDeposits ? 1 : 0;
        if (!seeksPickups) return 0;
        return dynamic_cast<const LandFood*>(&object) ? 4 : 1.5f;
    }
};
