// The engine's messages and where they go.
#pragma once

#include <cstdio>

// Where the engine writes its messages; null means standard output. Set by
// each comparison run from its options.
extern std::FILE* engine_messages;

// Writes "\nError: can't open NAME".
void report_cant_open(const char* name);

// Writes "\nError: can't read NAME: REASON", REASON being the text of the
// errno value error.
void report_cant_read(const char* name, int error);

// Writes "\nError: Out of Memory" and ends the program with exit status 2.
// Called however an allocation of the engine fails.
[[noreturn]] void report_out_of_memory();
