// The comparison of the two operands: files, a directory and a file, or
// two directories and, with -r, their trees.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/CommandLine.h"

class FileComparison;
class InputFile;

// As GNU diff compares them. Two directories are compared name by name in
// byte order (their entries but "." and ".."): a name in one only gives
// "Only in DIR: NAME" (with -N it is compared with an absent file); two
// directories give "Common subdirectories: A and B", or with -r are
// compared in turn, depth first; a directory and a file, or two files that
// are not both regular, give "File A is a directory while file B is a
// regular file"; two regular files are compared as FileComparison does,
// the command line "diff OPTIONS A B" before their differences. A
// directory and a file FILE compare DIR/FILE with the file.
//
// Whatever cannot be read (a dangling link, a loop of links, an
// unreadable directory, a directory that contains itself) is named on
// standard error and the rest goes on. The exit status is the worst of
// all: 2 for any trouble, else 1 for any difference, else 0.
class TreeComparison {
 public:
  // command and files must outlive the object.
  TreeComparison(const CommandLine& command, FileComparison& files);

  // Compares the command's two operands.
  int compare_operands();

 private:
  // A directory's identity, to find one that contains itself.
  using DirectoryId = std::pair<dev_t, ino_t>;

  // Where a pair comes from: the operands themselves, DIR/FILE for the
  // operands DIR FILE, or two directories.
  enum class Level { Operands, InDirectoryOperand, InTree };

  int compare_opened(InputFile& one, InputFile& two, const std::string& name1, const std::string& name2,
                     Level level);
  // The entries path1 and path2, one of them perhaps absent (-N); an
  // absent one beside a file that is neither regular nor a directory
  // gives the line only_in instead.
  int compare_entries(const std::string& path1, const std::string& path2, bool present1, bool present2,
                      const std::string& only_in);
  int compare_directories(const std::string& path1, const std::string& path2, const InputFile& one,
                          const InputFile& two);
  void say(const std::string& line);

  const CommandLine& command;
  FileComparison& files;
  // The directories being compared, outermost first, on each side.
  std::vector<DirectoryId> open_directories[2];
};
