#include "editors/coe/editor_main.h"
#include "platform/runtime/run_program.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &editors::coe::EditorMain); }
