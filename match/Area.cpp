/*
 * Maps a zone to a string literal, so the result needs no freeing and stays valid for the whole
 * run.
 */
#include "match/Area.h"

const char* areaName(Area area) {
    switch (area) {
        case Area::Top:
            return "Top";
        case Area::Left:
            return "Left";
        case Area::Right:
            return "Right";
        case Area::Normal:
            return "Normal";
        case Area::CornerLeft:
            return "CornerLeft";
        case Area::CornerRight:
            return "CornerRight";
        case Area::None:
            return "None";
    }
    // Reached only by a number outside the enumerators, such as a cast 7.
    return "None";
}
