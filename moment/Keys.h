/*
 * Declares one calculation per series key, all with the KeyCalculation signature so that a caller
 * can hold any of them as a plain function pointer.
 */
#pragma once
// The calculation of each series key. Each reads its inputs from `in` (the caller's block, never
// written) and writes only its output slots into `out`, which already holds a copy of `in`.
#include "moment/MomentBlock.h"

namespace moment {

using KeyCalculation = void (*)(const unsigned char* in, unsigned char* out);

void CalculateKTN(const unsigned char* in, unsigned char* out);
void CalculateRV4K(const unsigned char* in, unsigned char* out);
void CalculateRV4D(const unsigned char* in, unsigned char* out);
void CalculateRV5K(const unsigned char* in, unsigned char* out);
void CalculateRV4TT(const unsigned char* in, unsigned char* out);
void CalculateRZ4K(const unsigned char* in, unsigned char* out);
void CalculateRV6D(const unsigned char* in, unsigned char* out);
void CalculateRV4T(const unsigned char* in, unsigned char* out);
void CalculateRV4E(const unsigned char* in, unsigned char* out);
void CalculateRV6U(const unsigned char* in, unsigned char* out);
void CalculateRV6E(const unsigned char* in, unsigned char* out);
void CalculateNQE(const unsigned char* in, unsigned char* out);
void CalculateKTB(const unsigned char* in, unsigned char* out);
void CalculateNUR(const unsigned char* in, unsigned char* out);
void CalculateKTD(const unsigned char* in, unsigned char* out);
// KTV limits the load mass to the lesser of what the guide carries and what the cushion energy Ea
// can stop, since its record has no energy row.
void CalculateKTV(const unsigned char* in, unsigned char* out);
void CalculateKTR(const unsigned char* in, unsigned char* out);
void CalculateKTL(const unsigned char* in, unsigned char* out);
// Forwards to CalculateKTV; a static_assert checks that the KTU record matches KTV's size and
// LoadFactor offset.
void CalculateKTU(const unsigned char* in, unsigned char* out);
void CalculateKTE(const unsigned char* in, unsigned char* out);
void CalculateNQO(const unsigned char* in, unsigned char* out);
void CalculateLW6E(const unsigned char* in, unsigned char* out);
// Runs the same pusher calculation as LW6E, then writes the rod torque only when that calculation
// ran (known mounting, option and a positive finite bore).
void CalculateLW6K(const unsigned char* in, unsigned char* out);
void CalculateBHN(const unsigned char* in, unsigned char* out);
void CalculateBHNJ(const unsigned char* in, unsigned char* out);
void CalculateLWA(const unsigned char* in, unsigned char* out);
void CalculateVEK(const unsigned char* in, unsigned char* out);
void CalculateNQU(const unsigned char* in, unsigned char* out);
void CalculateNQAT(const unsigned char* in, unsigned char* out);
void CalculateNQA(const unsigned char* in, unsigned char* out);
void CalculateNQAK(const unsigned char* in, unsigned char* out);
void CalculateNQAH(const unsigned char* in, unsigned char* out);
void CalculateBHL(const unsigned char* in, unsigned char* out);
void CalculateBH7P(const unsigned char* in, unsigned char* out);
void CalculateLW4D(const unsigned char* in, unsigned char* out);
// Shares LW4D's six mounting weight shares, but derives the stop deceleration from the cushion
// distance Delta rather than a stop coefficient.
void CalculateLW4T(const unsigned char* in, unsigned char* out);
// Takes the maximum mass as the reciprocal of the summed load factor per kilogram, capped by mmax4
// unless a work is pushed.
void CalculateLW4R(const unsigned char* in, unsigned char* out);

} // namespace moment
