#pragma once
// Lets view templates create the toolkit's components: the tweens, the Bezier mover and the recycling list.
// The toolkit itself stays free of the engine's template registry, so its registration lives here, beside
// the list. Idempotent.
//   {"type": "TweenPosition", "from": [0, 0], "to": [0, 40], "time": 0.3, "loop": false, "pingpong": false,
//    "on_awake": true, "ease": "outBack"}   (TweenScale alike; eases: linear, spring, outCubic, outBack for
//    the position, linear, spring, outCubic, inCubic, inOutSine for the scale)
//   {"type": "BezierManager"}
namespace QxBase {

void RegisterKitComponents();

}  // namespace QxBase
