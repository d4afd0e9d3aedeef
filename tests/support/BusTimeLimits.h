#pragma once
// How long a client of the accessibility bus waits for this program, all in one place, and how a call
// is judged hung. Never by the clock alone: on a machine busy with other work (a load of 50 to 70 on 8
// cores) the whole process stalls for most of a second with no call at all, and every call in flight
// is then late by the same amount though each takes a few milliseconds alone. A call is hung only when
// the program shows it goes on without answering it:
//  - lost: the program answered kProbes calls sent after it (the application's role name, over the
//    same connection) and still not this one. The bus hands the program its calls in order, the
//    program takes them up in order on its main thread and answers each there before the next, so a
//    later call answered proves this one was taken up; a starved program answers this one first;
//  - busy: the program's main thread (where the bridge answers) spent kBusyCpuMs of its own processor
//    time since the call was sent. A starved thread gets little processor time, a loop that never
//    ends all it can get: seconds of it at any load, within a minute of wall time at a load of 70.
// A bus's own liveness (org.freedesktop.DBus.Peer.Ping to the program's connection) proves nothing
// here: libdbus answers it on QtDBus's own thread, also while the main thread is stuck in the bridge.
// Only what neither answers nor spins is left to the wall clock, well within the test's own time limit
// so the failure names the call before ctest ends the run: a call with no answer for kWallMs (a quarter
// of that limit) while the program runs, and a main thread blocked outright (a lock, a wait) that has not
// come back to the waiting client for twice that. What the calls cost when nothing is wrong is measured
// by bench/BusLatency.cpp (scripts/bench.sh --bus).
#include "TestTimeLimit.h"   // KVS_TEST_TIME_LIMIT_SECONDS, the top CMakeLists.txt's limit of a test

namespace testsupport::buslimits {

// A call not answered after this is watched: a probe goes out, and another after each probe answered.
inline constexpr int kLateMs = 1000;
// Probes answered after a call, with the call still unanswered: the call is lost.
inline constexpr int kProbes = 3;
// Processor time of the main thread within one call: the call keeps the program busy without end.
inline constexpr int kBusyCpuMs = 5000;
// The longest any wait on the bus or the program may take (a call, a probe, a monitor's line).
inline constexpr int kWallMs = KVS_TEST_TIME_LIMIT_SECONDS * 1000 / 4;
// How long Qt's bridge may take to come on and connect: where it never does (a desktop without a
// screen reader), a test skips after this.
inline constexpr int kBridgeOnMs = 10000;

} // namespace testsupport::buslimits
