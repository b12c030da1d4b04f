// The comparison of one pair of files, as the options ask for it.
#pragma once

#include <string>

#include "cli/CommandLine.h"
#include "cli/Palette.h"

class EngineMessageFilter;
class InputFile;

// How the comparer names the two files of a pair.
struct PairNames {
  // In messages: the operands, or the paths within the trees.
  std::string name[2];
  // In the output: the -L labels where given, the names otherwise.
  std::string shown[2];
  // Whether the name of each is a -L label.
  bool labelled[2] = {false, false};
};

// The names of a pair of paths under the command's labels.
PairNames pair_names(const CommandLine& command, const std::string& name1, const std::string& name2);

class FileComparison {
 public:
  // command, palette and messages must outlive the object.
  FileComparison(const CommandLine& command, const Palette& palette, EngineMessageFilter& messages);

  // Compares the opened files one and two (neither a directory) and prints
  // what the options ask for: the differences, "Files A and B differ" (-q),
  // "Binary files A and B differ", "Files A and B are identical" (-s).
  // in_tree puts the command line "diff OPTIONS A B" before the
  // differences, as a comparison of trees does. Returns the exit status:
  // 0 the same, 1 different, 2 trouble (said on standard error).
  int compare(InputFile& one, InputFile& two, const PairNames& names, bool in_tree);

 private:
  int report(const PairNames& names, bool differ) const;
  int compare_binary(InputFile& one, InputFile& two, const PairNames& names);
  int compare_text(InputFile& one, InputFile& two, const PairNames& names, bool in_tree);
  std::string header_label(const InputFile& file, const PairNames& names, int side) const;

  const CommandLine& command;
  const Palette& palette;
  EngineMessageFilter& messages;
};
