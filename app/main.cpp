// The main routine: the start-up order lives in RunProgram, which tests run too.
#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
