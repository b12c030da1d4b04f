/*
 * Compares two operands, files or directories, and returns a status for the whole.
 * compare_operands opens both and passes them to compare_opened, which sends a pair of files to
 * FileComparison and a pair of directories to compare_directories. That merges the two sorted
 * lists of names and gives each name to compare_entries, which opens the entries and calls
 * compare_opened again, so the recursion runs through these three. The level tells compare_opened
 * how the pair was reached, and open_directories holds the directories the recursion is inside of,
 * one stack for each side.
 */
#include "cli/TreeComparison.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/Complaint.h"
#include "cli/FileComparison.h"
#include "cli/InputFile.h"

namespace {

// The order of the values matters: compare_directories keeps the largest result, so trouble
// outranks a difference, and a difference outranks equality.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;

// name in dir, without doubling a slash that ends dir.
std::string joined(const std::string& dir, const std::string& name) {
  return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The last part of path, as GNU diff takes it for DIR FILE.
std::string base_name(const std::string& path) {
  // Slashes at the end go first, so that "src/a.c/" gives "a.c" and not an empty name.
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::size_t slash = trimmed.find_last_of('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// The kind of file, in GNU diff's words.
const char* kind_of(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return st.st_size == 0 ? "regular empty file" : "regular file";
  if (S_ISDIR(st.st_mode)) return "directory";
  if (S_ISLNK(st.st_mode)) return "symbolic link";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISSOCK(st.st_mode)) return "socket";
  if (S_ISCHR(st.st_mode)) return "character special file";
  if (S_ISBLK(st.st_mode)) return "block special file";
  return "weird file";
}

// The names in directory path, sorted; false with errno set when it cannot
// be read.
bool read_names(const std::string& path, std::vector<std::string>& names) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return false;
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared before each call because the work on the previous entry may have set it.
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  std::sort(names.begin(), names.end());
  // closedir and the sort may change errno, so the value saved before them is put back for the
  // caller's message.
  errno = error;
  return error == 0;
}

}  // namespace

TreeComparison::TreeComparison(const CommandLine& command, FileComparison& files)
    : command(command), files(files) {}

void TreeComparison::say(const std::string& line) { std::printf("%s\n", line.c_str()); }

int TreeComparison::compare_operands() {
  InputFile one, two;
  InputFile* opened[2] = {&one, &two};
  bool present[2];
  // Both are opened before either failure is judged, because whether -N may take one operand as
  // empty depends on the other having opened.
  for (int side = 0; side < 2; ++side) present[side] = opened[side]->open(command.names[side]);
  for (int side = 0; side < 2; ++side) {
    // -N takes one absent operand for empty, as GNU diff does, but not two.
    if (!present[side] && command.new_file && opened[side]->error() == ENOENT && present[1 - side])
      opened[side]->open_absent();
    else if (!present[side])
      complain_about(command.names[side], opened[side]->error());
  }
  // present stays false for an operand taken as empty, so is_absent has to be asked as well.
  if ((!present[0] && !one.is_absent()) || (!present[1] && !two.is_absent())) return kTrouble;
  return compare_opened(one, two, command.names[0], command.names[1], Level::Operands);
}

int TreeComparison::compare_opened(InputFile& one, InputFile& two, const std::string& name1,
                                   const std::string& name2, Level level) {
  const bool in_tree = level == Level::InTree;
  // An absent file next to a directory is an empty directory.
  const bool dir1 = one.is_directory() || (one.is_absent() && two.is_directory());
  const bool dir2 = two.is_directory() || (two.is_absent() && one.is_directory());
  if (dir1 && dir2) {
    // Directories named as operands are always gone through; those met further down only with the
    // recursive option, and otherwise they are just mentioned and count as no difference.
    if (level == Level::Operands || command.recursive) return compare_directories(name1, name2, one, two);
    const PairNames names = pair_names(command, name1, name2);
    say("Common subdirectories: " + names.shown[0] + " and " + names.shown[1]);
    return kSame;
  }
  if ((dir1 || dir2) && level == Level::Operands) {
    // DIR FILE: the file of the same name in the directory.
    const std::string& file_name = dir1 ? name2 : name1;
    if (file_name == "-") {
      complain("cannot compare '-' to a directory");
      return kTrouble;
    }
    const std::string inner = joined(dir1 ? name1 : name2, base_name(file_name));
    InputFile inside;
    if (!inside.open(inner)) {
      complain_about(inner, inside.error());
      return kTrouble;
    }
    InputFile& file = dir1 ? two : one;
    // The file found inside takes the directory's side, so the order of the operands is kept. The
    // new level stops a second lookup: if the inner name is itself a directory, the pair is
    // reported below as differing in kind.
    if (dir1) return compare_opened(inside, file, inner, name2, Level::InDirectoryOperand);
    return compare_opened(file, inside, name1, inner, Level::InDirectoryOperand);
  }
  const PairNames names = pair_names(command, name1, name2);
  const bool regular1 = one.is_absent() || S_ISREG(one.status().st_mode);
  const bool regular2 = two.is_absent() || S_ISREG(two.status().st_mode);
  // Within a tree anything but regular files is reported by its kind. Outside one, a pipe or
  // device given as an operand goes on to be compared by its contents.
  if (dir1 || dir2 || (in_tree && !(regular1 && regular2))) {
    say(std::string("File ") + names.shown[0] + " is a " + kind_of(one.status()) + " while file " +
        names.shown[1] + " is a " + kind_of(two.status()));
    return kDifferent;
  }
  return files.compare(one, two, names, in_tree);
}

int TreeComparison::compare_entries(const std::string& path1, const std::string& path2, bool present1,
                                    bool present2, const std::string& only_in) {
  // Looked at before they are opened: a FIFO in a tree is not read.
  const std::string* paths[2] = {&path1, &path2};
  const bool present[2] = {present1, present2};
  struct stat st[2] {};
  bool failed = false;
  for (int side = 0; side < 2; ++side) {
    // stat follows symbolic links, so a link to a regular file is treated as that file. Both sides
    // are looked at before returning, so that each failure gets its message.
    if (present[side] && ::stat(paths[side]->c_str(), &st[side]) != 0) {
      complain_about(*paths[side], errno);
      failed = true;
    }
  }
  if (failed) return kTrouble;
  // -N makes only regular files and directories of absent ones.
  const auto special = [](const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode); };
  if ((!present1 && special(st[1])) || (!present2 && special(st[0]))) {
    say(only_in);
    return kDifferent;
  }
  InputFile one, two;
  InputFile* opened[2] = {&one, &two};
  for (int side = 0; side < 2; ++side) {
    if (!present[side]) {
      opened[side]->open_absent();
      continue;
    }
    const bool openable = S_ISREG(st[side].st_mode) || S_ISDIR(st[side].st_mode);
    // Opening a FIFO for reading would wait for a writer. The InputFile left unopened here is not
    // used, since the check for special files below returns first.
    if (!openable) continue;
    if (!opened[side]->open(*paths[side])) {
      complain_about(*paths[side], opened[side]->error());
      failed = true;
    }
  }
  if (failed) return kTrouble;
  if (present1 && present2 && (special(st[0]) || special(st[1]))) {
    const PairNames names = pair_names(command, path1, path2);
    say(std::string("File ") + names.shown[0] + " is a " + kind_of(st[0]) + " while file " + names.shown[1] +
        " is a " + kind_of(st[1]));
    return kDifferent;
  }
  return compare_opened(one, two, path1, path2, Level::InTree);
}

int TreeComparison::compare_directories(const std::string& path1, const std::string& path2, const InputFile& one,
                                        const InputFile& two) {
  const InputFile* dirs[2] = {&one, &two};
  const std::string* paths[2] = {&path1, &path2};
  // The same directory twice has nothing to compare.
  if (!one.is_absent() && !two.is_absent() && one.status().st_dev == two.status().st_dev &&
      one.status().st_ino == two.status().st_ino)
    return kSame;
  for (int side = 0; side < 2; ++side) {
    // An absent side has no device and inode numbers to look for.
    if (dirs[side]->is_absent()) continue;
    const DirectoryId id{dirs[side]->status().st_dev, dirs[side]->status().st_ino};
    const auto& open = open_directories[side];
    // Only the directories now being gone through on this side are searched. Meeting one of them
    // again, as through a link to a parent, would otherwise recurse without end.
    if (std::find(open.begin(), open.end(), id) != open.end()) {
      complain(*paths[side] + ": recursive directory loop");
      return kTrouble;
    }
  }
  std::vector<std::string> names[2];
  for (int side = 0; side < 2; ++side) {
    if (!dirs[side]->is_absent() && !read_names(*paths[side], names[side])) {
      complain_about(*paths[side], errno);
      return kTrouble;
    }
  }
  // Pushed only after the last early return, so that each push is matched by the pop at the end.
  // An absent side pushes an empty id to keep both stacks equally deep.
  for (int side = 0; side < 2; ++side)
    open_directories[side].push_back(dirs[side]->is_absent() ? DirectoryId{} : DirectoryId{dirs[side]->status().st_dev, dirs[side]->status().st_ino});
  int status = kSame;
  std::size_t i = 0, j = 0;
  while (i < names[0].size() || j < names[1].size()) {
    // The smaller name is taken, or both when they are equal: with a, c against b, c the steps are
    // a from the first, b from the second, then c from both. A side that has run out leaves the
    // rest to the other.
    const bool take1 = j == names[1].size() || (i < names[0].size() && names[0][i] <= names[1][j]);
    const bool take2 = i == names[0].size() || (j < names[1].size() && names[1][j] <= names[0][i]);
    const std::string& name = take1 ? names[0][i] : names[1][j];
    const std::string only_in = "Only in " + (take1 ? path1 : path2) + ": " + name;
    int result;
    // With -N a name found on one side still goes to compare_entries, which treats the missing one
    // as empty. only_in goes along because a special file without a partner is reported with that
    // line even then.
    if ((take1 && take2) || command.new_file) {
      result = compare_entries(joined(path1, name), joined(path2, name), take1, take2, only_in);
    } else {
      say(only_in);
      result = kDifferent;
    }
    // A failed entry does not end the walk; the remaining names are still compared.
    status = std::max(status, result);
    if (take1) ++i;
    if (take2) ++j;
  }
  for (auto& open : open_directories) open.pop_back();
  return status;
}
