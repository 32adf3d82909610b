#pragma once

#include <chrono>

namespace kv {

// The status panel's arrival and departure: it drops `travel` points into place on a damped
// spring while it fades in, and rises `lift` points while it fades out. Times in seconds.
namespace StatusPanelMotion {

constexpr double travel = 12;  // arrival drop height
constexpr double lift = 8;     // rise while leaving
constexpr double settle = 0.62; // arrival length
constexpr double leave = 0.17;  // departure length
constexpr double fade = 0.16;   // fade-in length
// The motion timers' period (about 120 Hz).
constexpr std::chrono::milliseconds tick{8};

// A damped spring of natural period 0.36 s and damping ratio 0.52: 0 at t = 0, overshooting to
// about 1.148 near 0.21 s, about 1.003 at 0.62 s.
double spring(double t);
// 1 − (1 − min(t / 0.16, 1))².
double fadeIn(double t);
// How far short of its place the arriving panel is: travel × (1 − spring(t)) before `settle`,
// then 0. Negative while the spring overshoots (the panel dips past its place).
double arrivalOffset(double t);
// The departure's eased progress: p = min(t / leave, 1), p² × (3 − 2p).
double leaveProgress(double t);

} // namespace StatusPanelMotion
} // namespace kv
