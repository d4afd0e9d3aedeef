#pragma once
// The calculation of each series key. Each reads its inputs from `in` (the caller's block, never
// written) and writes only its output slots into `out`, which already holds a copy of `in`.
#include "moment/MomentBlock.h"

namespace moment {

using KeyCalculation = void (*)(const unsigned char* in, unsigned char* out);

void CalculateKTN(const unsigned char* in, unsigned char* out);
void CalculateRV4K(const unsigned char* in, unsigned char* out);
void CalculateNQE(const unsigned char* in, unsigned char* out);
void CalculateKTB(const unsigned char* in, unsigned char* out);
void CalculateNUR(const unsigned char* in, unsigned char* out);
void CalculateKTD(const unsigned char* in, unsigned char* out);
void CalculateKTV(const unsigned char* in, unsigned char* out);
void CalculateKTR(const unsigned char* in, unsigned char* out);
void CalculateKTL(const unsigned char* in, unsigned char* out);
void CalculateKTU(const unsigned char* in, unsigned char* out);
void CalculateKTE(const unsigned char* in, unsigned char* out);
void CalculateNQO(const unsigned char* in, unsigned char* out);
void CalculateLW6E(const unsigned char* in, unsigned char* out);
void CalculateVEK(const unsigned char* in, unsigned char* out);
void CalculateNQU(const unsigned char* in, unsigned char* out);
void CalculateNQAT(const unsigned char* in, unsigned char* out);
void CalculateNQA(const unsigned char* in, unsigned char* out);
void CalculateNQAK(const unsigned char* in, unsigned char* out);
void CalculateNQAH(const unsigned char* in, unsigned char* out);

} // namespace moment
