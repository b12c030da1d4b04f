// An argument written so that a POSIX shell reads it back unchanged.
#pragma once

#include <string>

// As GNU diff writes its options in the command line it prints before each
// pair of files of a tree: unchanged when no character in it means anything
// to the shell; otherwise in single quotes, each ' as '\'', or in double
// quotes when it holds a ' and nothing that double quotes would expand.
std::string shell_word(const std::string& argument);
