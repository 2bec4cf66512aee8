#pragma once
// The toolkit library's enumerations. Only TweenType is read by the game (the recycling list's jump and
// snap curves); the others are the library's vocabulary.
namespace QxBase {

struct Define {
  enum class Edge { Center = 0, Left = 1, Top = 16, Right = 256, Bottom = 4096 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  // Value 0 jumps to the end at once; every other value names the curve of the same name in Util.
  enum class TweenType {
    immediate = 0,
    linear = 1,
    spring = 2,
    easeInQuad = 3,
    easeOutQuad = 4,
    easeInOutQuad = 5,
    easeInCubic = 6,
    easeOutCubic = 7,
    easeInOutCubic = 8,
    easeInQuart = 9,
    easeOutQuart = 10,
    easeInOutQuart = 11,
    easeInQuint = 12,
    easeOutQuint = 13,
    easeInOutQuint = 14,
    easeInSine = 15,
    easeOutSine = 16,
    easeInOutSine = 17,
    easeInExpo = 18,
    easeOutExpo = 19,
    easeInOutExpo = 20,
    easeInCirc = 21,
    easeOutCirc = 22,
    easeInOutCirc = 23,
    easeInBounce = 24,
    easeOutBounce = 25,
    easeInOutBounce = 26,
    easeInBack = 27,
    easeOutBack = 28,
    easeInOutBack = 29,
    easeInElastic = 30,
    easeOutElastic = 31,
    easeInOutElastic = 32,
  };
};

enum class OPENMODE { NONE = 0, READ_BINARY = 1, WRITE_BINARY = 2, READ_TEXT = 3, WRITE_TEXT = 4 };

enum class DRAWDIR { RIGHT = 0, LEFT = 1, TOP = 2, BOTTOM = 3 };

struct DRAW {
  enum class COLOR { BLACK = 1, YELLOW = 2, RED = 3, GRAY = 4, WHITE = 5, PURPLE = 6, BLUE = 7, GREEN = 8 };
};

}  // namespace QxBase
