#include "init/dv32_i.h"
#include "platform/runtime/run_program.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &init::InitializationMain); }
